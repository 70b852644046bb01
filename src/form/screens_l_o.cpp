// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 17: L-1

// row, column, text, colour index
constexpr StaticText kTextsL1[44] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 14, "**** COMMENTS ON MARKET DATA / INDICATED VALUE ****", 0},
    {3, 8, "Value Indication For Subject:", 0},
    {4, 26, "$", 1},
    {4, 36, "x", 1},
    {4, 46, "Units", 1},
    {4, 53, "=", 1},
    {4, 55, "$", 1},
    {5, 26, "$", 1},
    {5, 36, "x", 1},
    {5, 46, "Sq.Ft.", 1},
    {5, 53, "=", 1},
    {5, 55, "$", 1},
    {6, 26, "$", 1},
    {6, 36, "x", 1},
    {6, 46, "Rooms", 1},
    {6, 53, "=", 1},
    {6, 55, "$", 1},
    {7, 26, "$", 1},
    {7, 36, "x", 1},
    {7, 46, "Rent", 1},
    {7, 53, "=", 1},
    {7, 55, "$", 1},
    {16, 63, "$", 1},
    {19, 4, "Subject Unit", 0},
    {19, 24, "Comparable #1", 0},
    {19, 44, "Comparable #2", 0},
    {19, 64, "Comparable #3", 0},
    {20, 1, "Price/Unit", 1},
    {20, 21, "Price/Unit", 1},
    {20, 41, "Price/Unit", 1},
    {20, 61, "Price/Unit", 1},
    {21, 1, "Price/S.F.", 1},
    {21, 21, "Price/S.F.", 1},
    {21, 41, "Price/S.F.", 1},
    {21, 61, "Price/S.F.", 1},
    {22, 1, "Price/Room", 1},
    {22, 21, "Price/Room", 1},
    {22, 41, "Price/Room", 1},
    {22, 61, "Price/Room", 1},
    {23, 1, "Rent Mult.", 1},
    {23, 21, "Rent Mult.", 1},
    {23, 41, "Rent Mult.", 1},
    {23, 61, "Rent Mult.", 1},
};

// row, column, kind, length
constexpr Divider kDividersL1[2] = {
    {8, 6, kDividerHorizontal, 66},
    {15, 6, kDividerHorizontal, 66},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsL1[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},           // 0
    {277, 9, 28, 85, 37, 10, 17, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsL1[30] = {
    {4, 11, "Value/Unit:", 0x05, 4, 28, 7, 0x06, 0},                                             // L-1-1
    {4, 11, "Value/Unit:", 0x06, 4, 38, 7, 0x08, 0},                                             // L-1-2
    {4, 11, "Value/Unit:", 0x06, 4, 57, 7, 0x08, 0},                                             // L-1-3
    {5, 11, "Value/S.F.GBA:", 0x05, 5, 28, 7, 0x06, 0},                                          // L-1-4
    {5, 11, "Value/S.F.GBA:", 0x06, 5, 38, 7, 0x08, 0},                                          // L-1-5
    {5, 11, "Value/S.F.GBA:", 0x06, 5, 57, 7, 0x08, 0},                                          // L-1-6
    {6, 11, "Value/Room:", 0x05, 6, 28, 7, 0x06, 0},                                             // L-1-7
    {6, 11, "Value/Room:", 0x06, 6, 38, 7, 0x08, 0},                                             // L-1-8
    {6, 11, "Value/Room:", 0x06, 6, 57, 7, 0x08, 0},                                             // L-1-9
    {7, 11, "Value/G.R.M.:", 0x05, 7, 28, 7, 0x26, 0},                                           // L-1-10
    {7, 11, "Value/G.R.M.:", 0x06, 7, 38, 7, 0x08, 0},                                           // L-1-11
    {7, 11, "Value/G.R.M.:", 0x06, 7, 57, 7, 0x08, 0},                                           // L-1-12
    {9, 11, "Reconciliation:", 0x00, 9, 28, 277, 0x06, 1},                                       // L-1-13
    {16, 8, "Indicated Value By Market Data Approach:.............", 0x05, 16, 65, 7, 0x06, 0},  // L-1-14
    {0, 0, "", 0x06, 20, 12, 7, 0x08, 0},                                                        // L-1-15
    {0, 0, "", 0x06, 21, 12, 7, 0x28, 0},                                                        // L-1-16
    {0, 0, "", 0x06, 22, 12, 7, 0x08, 0},                                                        // L-1-17
    {0, 0, "", 0x06, 23, 12, 7, 0x28, 0},                                                        // L-1-18
    {0, 0, "", 0x06, 20, 32, 7, 0x08, 0},                                                        // L-1-19
    {0, 0, "", 0x06, 21, 32, 7, 0x28, 0},                                                        // L-1-20
    {0, 0, "", 0x06, 22, 32, 7, 0x08, 0},                                                        // L-1-21
    {0, 0, "", 0x06, 23, 32, 7, 0x28, 0},                                                        // L-1-22
    {0, 0, "", 0x06, 20, 52, 7, 0x08, 0},                                                        // L-1-23
    {0, 0, "", 0x06, 21, 52, 7, 0x28, 0},                                                        // L-1-24
    {0, 0, "", 0x06, 22, 52, 7, 0x08, 0},                                                        // L-1-25
    {0, 0, "", 0x06, 23, 52, 7, 0x28, 0},                                                        // L-1-26
    {0, 0, "", 0x06, 20, 72, 7, 0x08, 0},                                                        // L-1-27
    {0, 0, "", 0x06, 21, 72, 7, 0x28, 0},                                                        // L-1-28
    {0, 0, "", 0x06, 22, 72, 7, 0x08, 0},                                                        // L-1-29
    {0, 0, "", 0x06, 23, 72, 7, 0x28, 0},                                                        // L-1-30
};

// Screen 18: M-1

// row, column, text, colour index
constexpr StaticText kTextsM1[14] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 27, "**** EXPENSE ANALYSIS ****", 0},
    {3, 2, "Utilities:", 0},
    {4, 23, "$", 1},
    {5, 23, "$", 1},
    {6, 23, "$", 1},
    {7, 23, "$", 1},
    {9, 23, "$", 1},
    {10, 23, "$", 1},
    {12, 23, "$", 1},
    {13, 23, "$", 1},
    {15, 23, "$", 1},
    {16, 23, "$", 1},
    {17, 23, "$", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsM1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsM1[34] = {
    {4, 8, "Heat:", 0x01, 4, 6, 1, 0x06, 0},                            // M-1-1
    {4, 8, "Heat:", 0x05, 4, 25, 6, 0x06, 0},                           // M-1-2
    {5, 8, "Electric:", 0x01, 5, 6, 1, 0x06, 0},                        // M-1-3
    {5, 8, "Electric:", 0x05, 5, 25, 6, 0x06, 0},                       // M-1-4
    {6, 8, "Gas:", 0x01, 6, 6, 1, 0x06, 0},                             // M-1-5
    {6, 8, "Gas:", 0x05, 6, 25, 6, 0x06, 0},                            // M-1-6
    {7, 8, "Water & Sewer:", 0x01, 7, 6, 1, 0x06, 0},                   // M-1-7
    {7, 8, "Water & Sewer:", 0x05, 7, 25, 6, 0x06, 0},                  // M-1-8
    {4, 33, "Actual", 0x05, 7, 33, 6, 0x06, 0},                         // M-1-9
    {4, 40, "Forecast", 0x05, 7, 40, 6, 0x06, 0},                       // M-1-10
    {4, 49, "Calculations or Comments", 0x00, 7, 47, 32, 0x06, 0},      // M-1-11
    {9, 2, "Real Estate Taxes:", 0x06, 9, 25, 6, 0x08, 0},              // M-1-12
    {10, 2, "Insurance:", 0x05, 10, 25, 6, 0x06, 0},                    // M-1-13
    {4, 33, "Actual", 0x05, 10, 33, 6, 0x06, 0},                        // M-1-14
    {4, 40, "Forecast", 0x05, 10, 40, 6, 0x06, 0},                      // M-1-15
    {4, 49, "Calculations or Comments", 0x00, 10, 47, 32, 0x06, 0},     // M-1-16
    {12, 2, "Management:", 0x05, 12, 25, 6, 0x06, 0},                   // M-1-17
    {13, 2, "Salaries:", 0x05, 13, 25, 6, 0x06, 0},                     // M-1-18
    {4, 33, "Actual", 0x05, 13, 33, 6, 0x06, 0},                        // M-1-19
    {4, 40, "Forecast", 0x05, 13, 40, 6, 0x06, 0},                      // M-1-20
    {4, 49, "Calculations or Comments", 0x00, 13, 47, 32, 0x06, 0},     // M-1-21
    {15, 2, "Maint. & Decor.:", 0x05, 15, 26, 5, 0x06, 0},              // M-1-22
    {16, 2, "Repairs:", 0x05, 16, 26, 5, 0x06, 0},                      // M-1-23
    {17, 2, "Reserves:", 0x05, 17, 26, 5, 0x06, 0},                     // M-1-24
    {4, 33, "Actual", 0x05, 17, 33, 6, 0x06, 0},                        // M-1-25
    {4, 40, "Forecast", 0x05, 17, 40, 6, 0x06, 0},                      // M-1-26
    {4, 49, "Calculations or Comments", 0x00, 17, 47, 32, 0x06, 0},     // M-1-27
    {19, 2, "Other:", 0x00, 19, 9, 34, 0x06, 0},                        // M-1-28
    {4, 33, "Actual", 0x05, 20, 33, 6, 0x06, 0},                        // M-1-29
    {4, 40, "Forecast", 0x05, 20, 40, 6, 0x06, 0},                      // M-1-30
    {4, 49, "Calculations or Comments", 0x00, 20, 47, 32, 0x06, 0},     // M-1-31
    {22, 2, "Total Exp. & Repl. Reserves:", 0x06, 22, 33, 6, 0x08, 0},  // M-1-32
    {22, 2, "Total Exp. & Repl. Reserves:", 0x06, 22, 40, 6, 0x08, 0},  // M-1-33
    {4, 49, "Calculations or Comments", 0x00, 22, 47, 32, 0x06, 0},     // M-1-34
};

// Screen 19: O-1

// row, column, text, colour index
constexpr StaticText kTextsO1[8] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 28, "**** RECONCILIATION ****", 0},
    {4, 23, "As Is", 1},
    {4, 32, "Subject To Repairs", 1},
    {4, 54, "Per Plans And Specs.", 1},
    {17, 44, "19", 1},
    {21, 39, "19", 1},
    {21, 53, "$", 1},
};

// row, column, kind, length
constexpr Divider kDividersO1[3] = {
    {6, 3, kDividerHorizontal, 73},
    {14, 3, kDividerHorizontal, 73},
    {19, 3, kDividerHorizontal, 73},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsO1[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // 0
    {256, 8, 53, 64, 16, 9, 21, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsO1[11] = {
    {4, 5, "Appraisal Made:", 0x02, 4, 21, 1, 0x06, 2},                                   // O-1-1
    {0, 0, "", 0x04, 4, 30, 1, 0x06, 0},                                                  // O-1-2
    {0, 0, "", 0x04, 4, 52, 1, 0x06, 0},                                                  // O-1-3
    {8, 5, "Comments, Conditions and Final Reconciliation:", 0x00, 8, 53, 256, 0x06, 1},  // O-1-4
    {16, 8, "FHLMC Form 439/FNMA Form 1004B", 0x01, 16, 6, 1, 0x06, 0},                   // O-1-5
    {17, 6, "Filed with client:", 0x00, 17, 25, 18, 0x06, 0},                             // O-1-6
    {17, 6, "Filed with client:", 0x00, 17, 46, 4, 0x06, 0},                              // O-1-7
    {17, 56, "Attached", 0x01, 17, 54, 1, 0x06, 0},                                       // O-1-8
    {21, 5, "Estimated value as of:", 0x00, 21, 28, 10, 0x06, 0},                         // O-1-9
    {21, 5, "Estimated value as of:", 0x00, 21, 41, 3, 0x06, 0},                          // O-1-10
    {21, 47, "to be", 0x05, 21, 55, 16, 0x06, 0},                                         // O-1-11
};

// Screen 20: O-2

// row, column, text, colour index
constexpr StaticText kTextsO2[5] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 28, "**** RECONCILIATION ****", 0},
    {12, 7, "Did", 1},
    {12, 15, "Did Not", 1},
    {15, 5, "Report Status:", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsO2[3] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},           // 0
    {80, 6, 24, 80, 40, 7, 24, 80, 40},    // 1
    {80, 10, 24, 80, 40, 11, 24, 80, 40},  // 2
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsO2[10] = {
    {5, 5, "Appraiser(s):", 0x00, 5, 24, 34, 0x06, 0},                 // O-2-1
    {6, 5, "Certification:", 0x00, 6, 24, 80, 0x06, 1},                // O-2-2
    {9, 5, "Review Appraiser:", 0x00, 9, 24, 32, 0x06, 0},             // O-2-3
    {10, 5, "Certification:", 0x00, 10, 24, 80, 0x06, 2},              // O-2-4
    {12, 24, "Physically Inspect Property", 0x02, 12, 5, 1, 0x06, 1},  // O-2-5
    {0, 0, "", 0x04, 12, 13, 1, 0x06, 0},                              // O-2-6
    {15, 21, "Completed:", 0x00, 15, 32, 8, 0x06, 0},                  // O-2-7
    {15, 42, "Reviewed:", 0x00, 15, 52, 8, 0x06, 0},                   // O-2-8
    {15, 62, "User:", 0x00, 15, 68, 8, 0x06, 0},                       // O-2-9
    {0, 0, "", 0x0B, 0, 0, 1, 0x08, 0},                                // O-2-10
};

}  // namespace form::data
