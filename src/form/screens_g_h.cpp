// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 11: G-1

// row, column, text, colour index
constexpr StaticText kTextsG1[16] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 28, "**** RENT SCHEDULE ****", 0},
    {4, 4, "Utilities Included:", 0},
    {5, 4, "In Actual Rents:", 1},
    {6, 4, "In Forecasted Rents:", 1},
    {8, 17, "No.", 4},
    {8, 26, "Unit Rms", 4},
    {8, 39, "Total", 4},
    {8, 48, "Unit", 4},
    {8, 57, "Vacant", 4},
    {14, 26, "Total", 1},
    {16, 4, "Actual Rents:", 0},
    {16, 33, "Forecasted Rents:", 0},
    {17, 58, "or", 1},
    {22, 4, "Total", 1},
    {22, 33, "Total", 1},
};

// row, column, kind, length
constexpr Divider kDividersG1[3] = {
    {7, 2, kDividerHorizontal, 75},
    {15, 2, kDividerHorizontal, 75},
    {15, 31, kDividerVertical, 9},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsG1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsG1[71] = {
    {4, 24, "Water", 0x01, 5, 26, 1, 0x06, 0},        // G-1-1
    {4, 30, "Gas", 0x01, 5, 31, 1, 0x06, 0},          // G-1-2
    {4, 34, "Heat", 0x01, 5, 35, 1, 0x06, 0},         // G-1-3
    {4, 39, "Elec", 0x01, 5, 40, 1, 0x06, 0},         // G-1-4
    {4, 44, "A/C", 0x01, 5, 45, 1, 0x06, 0},          // G-1-5
    {4, 48, "Other:", 0x01, 5, 49, 1, 0x06, 0},       // G-1-6
    {4, 48, "Other:", 0x00, 5, 52, 24, 0x06, 0},      // G-1-7
    {4, 24, "Water", 0x01, 6, 26, 1, 0x06, 0},        // G-1-8
    {4, 30, "Gas", 0x01, 6, 31, 1, 0x06, 0},          // G-1-9
    {4, 34, "Heat", 0x01, 6, 35, 1, 0x06, 0},         // G-1-10
    {4, 39, "Elec", 0x01, 6, 40, 1, 0x06, 0},         // G-1-11
    {4, 44, "A/C", 0x01, 6, 45, 1, 0x06, 0},          // G-1-12
    {4, 48, "Other:", 0x01, 6, 49, 1, 0x06, 0},       // G-1-13
    {4, 48, "Other:", 0x00, 6, 52, 24, 0x06, 0},      // G-1-14
    {9, 17, "Units", 0x00, 10, 17, 6, 0x06, 0},       // G-1-15
    {9, 26, "Tot. BR b", 0x00, 10, 26, 10, 0x06, 0},  // G-1-16
    {9, 39, "Rooms", 0x06, 10, 39, 6, 0x08, 0},       // G-1-17
    {9, 48, "Sq.Ft.", 0x05, 10, 48, 6, 0x06, 0},      // G-1-18
    {9, 57, "Units", 0x00, 10, 57, 6, 0x06, 0},       // G-1-19
    {17, 4, "Unfurn.", 0x05, 18, 4, 8, 0x06, 0},      // G-1-20
    {17, 14, "Furn.", 0x05, 18, 14, 8, 0x06, 0},      // G-1-21
    {17, 24, "Total", 0x06, 18, 24, 6, 0x08, 0},      // G-1-22
    {17, 33, "Unfurn.", 0x05, 18, 33, 6, 0x06, 0},    // G-1-23
    {17, 41, "Furn.", 0x05, 18, 41, 7, 0x06, 0},      // G-1-24
    {17, 51, "Sq.Ft.", 0x05, 18, 51, 4, 0x26, 0},     // G-1-25
    {17, 61, "Room", 0x05, 18, 61, 5, 0x06, 0},       // G-1-26
    {17, 69, "Total", 0x06, 18, 69, 7, 0x08, 0},      // G-1-27
    {9, 17, "Units", 0x00, 11, 17, 6, 0x06, 0},       // G-1-28
    {9, 26, "Tot. BR b", 0x00, 11, 26, 10, 0x06, 0},  // G-1-29
    {9, 39, "Rooms", 0x06, 11, 39, 6, 0x08, 0},       // G-1-30
    {9, 48, "Sq.Ft.", 0x05, 11, 48, 6, 0x06, 0},      // G-1-31
    {9, 57, "Units", 0x00, 11, 57, 6, 0x06, 0},       // G-1-32
    {17, 4, "Unfurn.", 0x05, 19, 4, 8, 0x06, 0},      // G-1-33
    {17, 14, "Furn.", 0x05, 19, 14, 8, 0x06, 0},      // G-1-34
    {17, 24, "Total", 0x06, 19, 24, 6, 0x08, 0},      // G-1-35
    {17, 33, "Unfurn.", 0x05, 19, 33, 6, 0x06, 0},    // G-1-36
    {17, 41, "Furn.", 0x05, 19, 41, 7, 0x06, 0},      // G-1-37
    {17, 51, "Sq.Ft.", 0x05, 19, 51, 4, 0x26, 0},     // G-1-38
    {17, 61, "Room", 0x05, 19, 61, 5, 0x06, 0},       // G-1-39
    {17, 69, "Total", 0x06, 19, 69, 7, 0x08, 0},      // G-1-40
    {9, 17, "Units", 0x00, 12, 17, 6, 0x06, 0},       // G-1-41
    {9, 26, "Tot. BR b", 0x00, 12, 26, 10, 0x06, 0},  // G-1-42
    {9, 39, "Rooms", 0x06, 12, 39, 6, 0x08, 0},       // G-1-43
    {9, 48, "Sq.Ft.", 0x05, 12, 48, 6, 0x06, 0},      // G-1-44
    {9, 57, "Units", 0x00, 12, 57, 6, 0x06, 0},       // G-1-45
    {17, 4, "Unfurn.", 0x05, 20, 4, 8, 0x06, 0},      // G-1-46
    {17, 14, "Furn.", 0x05, 20, 14, 8, 0x06, 0},      // G-1-47
    {17, 24, "Total", 0x06, 20, 24, 6, 0x08, 0},      // G-1-48
    {17, 33, "Unfurn.", 0x05, 20, 33, 6, 0x06, 0},    // G-1-49
    {17, 41, "Furn.", 0x05, 20, 41, 7, 0x06, 0},      // G-1-50
    {17, 51, "Sq.Ft.", 0x05, 20, 51, 4, 0x26, 0},     // G-1-51
    {17, 61, "Room", 0x05, 20, 61, 5, 0x06, 0},       // G-1-52
    {17, 69, "Total", 0x06, 20, 69, 7, 0x08, 0},      // G-1-53
    {9, 17, "Units", 0x00, 13, 17, 6, 0x06, 0},       // G-1-54
    {9, 26, "Tot. BR b", 0x00, 13, 26, 10, 0x06, 0},  // G-1-55
    {9, 39, "Rooms", 0x06, 13, 39, 6, 0x08, 0},       // G-1-56
    {9, 48, "Sq.Ft.", 0x05, 13, 48, 6, 0x06, 0},      // G-1-57
    {9, 57, "Units", 0x00, 13, 57, 6, 0x06, 0},       // G-1-58
    {17, 4, "Unfurn.", 0x05, 21, 4, 8, 0x06, 0},      // G-1-59
    {17, 14, "Furn.", 0x05, 21, 14, 8, 0x06, 0},      // G-1-60
    {17, 24, "Total", 0x06, 21, 24, 6, 0x08, 0},      // G-1-61
    {17, 33, "Unfurn.", 0x05, 21, 33, 6, 0x06, 0},    // G-1-62
    {17, 41, "Furn.", 0x05, 21, 41, 7, 0x06, 0},      // G-1-63
    {17, 51, "Sq.Ft.", 0x05, 21, 51, 4, 0x26, 0},     // G-1-64
    {17, 61, "Room", 0x05, 21, 61, 5, 0x06, 0},       // G-1-65
    {17, 69, "Total", 0x06, 21, 69, 7, 0x08, 0},      // G-1-66
    {9, 17, "Units", 0x06, 14, 17, 6, 0x08, 0},       // G-1-67
    {9, 39, "Rooms", 0x06, 14, 39, 6, 0x08, 0},       // G-1-68
    {9, 57, "Units", 0x06, 14, 57, 6, 0x08, 0},       // G-1-69
    {17, 24, "Total", 0x06, 22, 24, 6, 0x08, 0},      // G-1-70
    {17, 69, "Total", 0x06, 22, 69, 7, 0x08, 0},      // G-1-71
};

// Screen 12: G-2

// row, column, text, colour index
constexpr StaticText kTextsG2[10] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 28, "**** RENT SCHEDULE ****", 0},
    {4, 2, "Total Forecasted Rents:........................................ $", 1},
    {7, 71, "$", 1},
    {9, 2, "Vacancy:", 0},
    {10, 24, "%", 1},
    {10, 45, "%", 1},
    {10, 63, "%", 1},
    {10, 66, "$", 1},
    {12, 38, "........................... $", 1},
};

// row, column, kind, length
constexpr Divider kDividersG2[1] = {
    {13, 0, kDividerHorizontal, 79},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsG2[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},            // 0
    {164, 15, 48, 20, 20, 16, 22, 48, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsG2[9] = {
    {6, 2, "Other monthly income (Itemize):", 0x00, 7, 3, 66, 0x06, 0},                    // G-2-1
    {6, 2, "Other monthly income (Itemize):", 0x05, 7, 72, 7, 0x06, 0},                    // G-2-2
    {10, 2, "Actual last year:", 0x05, 10, 20, 4, 0x06, 0},                                // G-2-3
    {10, 26, "Previous year:", 0x05, 10, 41, 4, 0x06, 0},                                  // G-2-4
    {10, 47, "Forecasted:", 0x05, 10, 59, 4, 0x06, 0},                                     // G-2-5
    {0, 0, "", 0x05, 10, 67, 12, 0x06, 0},                                                 // G-2-6
    {12, 2, "Total Gross Monthly Forecasted Rent:", 0x05, 12, 67, 12, 0x06, 0},            // G-2-7
    {15, 2, "Discuss rental concessions, forecasted rents:", 0x00, 15, 48, 164, 0x06, 1},  // G-2-8
    {0, 0, "", 0x06, 4, 67, 12, 0x08, 0},                                                  // G-2-9
};

// Screen 13: H-1

// row, column, text, colour index
constexpr StaticText kTextsH1[83] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {3, 79, " ", 11},
    {4, 79, " ", 11},
    {5, 79, " ", 11},
    {6, 79, " ", 11},
    {7, 79, " ", 11},
    {8, 79, " ", 11},
    {9, 79, " ", 11},
    {10, 79, " ", 11},
    {11, 79, " ", 11},
    {12, 79, " ", 11},
    {13, 79, " ", 11},
    {14, 79, " ", 11},
    {15, 79, " ", 11},
    {16, 79, " ", 11},
    {17, 79, " ", 11},
    {23, 19, " ", 11},
    {23, 39, " ", 11},
    {23, 59, " ", 11},
    {18, 19, "\xC5", 3},
    {18, 39, "\xC5", 3},
    {18, 59, "\xC5", 3},
    {1, 25, "**** MARKET DATA ANALYSIS ****", 0},
    {2, 3, "Subject Unit", 1},
    {2, 23, "Comparable #1", 1},
    {2, 43, "Comparable #2", 1},
    {2, 63, "Comparable #3", 1},
    {5, 10, "Unf.", 1},
    {5, 17, "F.", 1},
    {5, 30, "Unf.", 1},
    {5, 37, "F.", 1},
    {5, 50, "Unf.", 1},
    {5, 57, "F.", 1},
    {5, 70, "Unf.", 1},
    {5, 77, "F.", 1},
    {7, 0, "YrBlt 19", 1},
    {7, 11, "Vac", 1},
    {7, 20, "YrBlt 19", 1},
    {7, 31, "Vac.", 1},
    {7, 40, "YrBlt 19", 1},
    {7, 51, "Vac.", 1},
    {7, 60, "YrBlt 19", 1},
    {7, 71, "Vac.", 1},
    {8, 0, "Unts", 1},
    {8, 5, "Tot", 1},
    {8, 11, "BR", 1},
    {8, 15, "Bath", 1},
    {8, 20, "Unts", 1},
    {8, 25, "Tot", 1},
    {8, 31, "BR", 1},
    {8, 35, "Bath", 1},
    {8, 40, "Unts", 1},
    {8, 45, "Tot", 1},
    {8, 51, "BR", 1},
    {8, 55, "Bath", 1},
    {8, 60, "Unts", 1},
    {8, 65, "Tot", 1},
    {8, 71, "BR", 1},
    {8, 75, "Bath", 1},
    {16, 8, "Sq.Ft.(GBA)", 1},
    {16, 28, "Sq.Ft.(GBA)", 1},
    {16, 48, "Sq.Ft.(GBA)", 1},
    {16, 68, "Sq.Ft.(GBA)", 1},
    {17, 8, "Gross Rent", 1},
    {17, 28, "Gross Rent", 1},
    {17, 48, "Gross Rent", 1},
    {17, 68, "Gross Rent", 1},
    {19, 0, "Rent Mult.", 1},
    {19, 20, "Rent Mult.", 1},
    {19, 40, "Rent Mult.", 1},
    {19, 60, "Rent Mult.", 1},
    {20, 0, "Price/Unit", 1},
    {20, 20, "Price/Unit", 1},
    {20, 40, "Price/Unit", 1},
    {20, 60, "Price/Unit", 1},
    {21, 0, "Price/Room", 1},
    {21, 20, "Price/Room", 1},
    {21, 40, "Price/Room", 1},
    {21, 60, "Price/Room", 1},
    {22, 0, "Price/S.F.", 1},
    {22, 20, "Price/S.F.", 1},
    {22, 40, "Price/S.F.", 1},
    {22, 60, "Price/S.F.", 1},
};

// row, column, kind, length
constexpr Divider kDividersH1[3] = {
    {2, 19, kDividerVertical, 22},
    {2, 39, kDividerVertical, 22},
    {2, 59, kDividerVertical, 22},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsH1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsH1[132] = {
    {23, 32, "*** Address ***", 0x00, 3, 0, 19, 0x06, 0},                 // H-1-1
    {23, 26, "*** Proximity to Subject ***", 0x00, 4, 0, 19, 0x06, 0},    // H-1-2
    {23, 33, "*** Price ***", 0x05, 5, 0, 7, 0x06, 0},                    // H-1-3
    {23, 24, "*** Unfurnished - Furnished ***", 0x02, 5, 8, 1, 0x06, 1},  // H-1-4
    {0, 0, "", 0x04, 5, 15, 1, 0x06, 0},                                  // H-1-5
    {23, 30, "*** Date of Sale ***", 0x00, 6, 0, 19, 0x06, 0},            // H-1-6
    {23, 31, "*** Year Built ***", 0x00, 7, 8, 2, 0x06, 0},               // H-1-7
    {23, 26, "*** Number of Vacancies ***", 0x06, 7, 15, 4, 0x08, 0},     // H-1-8
    {23, 28, "*** Number of Units ***", 0x06, 9, 0, 4, 0x08, 0},          // H-1-9
    {23, 30, "*** Total Rooms ***", 0x06, 9, 5, 4, 0x08, 0},              // H-1-10
    {23, 32, "*** Bedrooms ***", 0x06, 9, 10, 4, 0x08, 0},                // H-1-11
    {23, 33, "*** Baths ***", 0x06, 9, 15, 4, 0x28, 0},                   // H-1-12
    {23, 28, "*** Number of Units ***", 0x06, 10, 0, 4, 0x08, 0},         // H-1-13
    {23, 30, "*** Total Rooms ***", 0x06, 10, 5, 4, 0x08, 0},             // H-1-14
    {23, 32, "*** Bedrooms ***", 0x06, 10, 10, 4, 0x08, 0},               // H-1-15
    {23, 33, "*** Baths ***", 0x06, 10, 15, 4, 0x28, 0},                  // H-1-16
    {23, 28, "*** Number of Units ***", 0x06, 11, 0, 4, 0x08, 0},         // H-1-17
    {23, 30, "*** Total Rooms ***", 0x06, 11, 5, 4, 0x08, 0},             // H-1-18
    {23, 32, "*** Bedrooms ***", 0x06, 11, 10, 4, 0x08, 0},               // H-1-19
    {23, 33, "*** Baths ***", 0x06, 11, 15, 4, 0x28, 0},                  // H-1-20
    {23, 28, "*** Number of Units ***", 0x06, 12, 0, 4, 0x08, 0},         // H-1-21
    {23, 30, "*** Total Rooms ***", 0x06, 12, 5, 4, 0x08, 0},             // H-1-22
    {23, 32, "*** Bedrooms ***", 0x06, 12, 10, 4, 0x08, 0},               // H-1-23
    {23, 33, "*** Baths ***", 0x06, 12, 15, 4, 0x28, 0},                  // H-1-24
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 13, 0, 19, 0x06,
     0},  // H-1-25
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 14, 0, 19, 0x06,
     0},  // H-1-26
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 15, 0, 19, 0x06,
     0},                                                                     // H-1-27
    {23, 23, "*** Gross Building Area (GBA) ***", 0x05, 16, 0, 7, 0x06, 0},  // H-1-28
    {23, 27, "*** Gross Monthly Rent ***", 0x05, 17, 0, 7, 0x06, 0},         // H-1-29
    {0, 0, "", 0x06, 19, 11, 7, 0x28, 0},                                    // H-1-30
    {0, 0, "", 0x06, 20, 11, 7, 0x08, 0},                                    // H-1-31
    {0, 0, "", 0x06, 21, 11, 7, 0x08, 0},                                    // H-1-32
    {0, 0, "", 0x06, 22, 11, 7, 0x28, 0},                                    // H-1-33
    {23, 32, "*** Address ***", 0x00, 3, 20, 19, 0x06, 0},                   // H-1-34
    {23, 26, "*** Proximity to Subject ***", 0x00, 4, 20, 19, 0x06, 0},      // H-1-35
    {23, 33, "*** Price ***", 0x05, 5, 20, 7, 0x06, 0},                      // H-1-36
    {23, 24, "*** Unfurnished - Furnished ***", 0x02, 5, 28, 1, 0x06, 1},    // H-1-37
    {0, 0, "", 0x04, 5, 35, 1, 0x06, 0},                                     // H-1-38
    {23, 30, "*** Date of Sale ***", 0x00, 6, 20, 19, 0x06, 0},              // H-1-39
    {23, 31, "*** Year Built ***", 0x00, 7, 28, 2, 0x06, 0},                 // H-1-40
    {23, 26, "*** Number of Vacancies ***", 0x05, 7, 36, 3, 0x06, 0},        // H-1-41
    {23, 28, "*** Number of Units ***", 0x05, 9, 20, 4, 0x06, 0},            // H-1-42
    {23, 30, "*** Total Rooms ***", 0x05, 9, 25, 4, 0x06, 0},                // H-1-43
    {23, 32, "*** Bedrooms ***", 0x05, 9, 30, 4, 0x06, 0},                   // H-1-44
    {23, 33, "*** Baths ***", 0x0D, 9, 35, 4, 0x26, 0},                      // H-1-45
    {23, 28, "*** Number of Units ***", 0x05, 10, 20, 4, 0x06, 0},           // H-1-46
    {23, 30, "*** Total Rooms ***", 0x05, 10, 25, 4, 0x06, 0},               // H-1-47
    {23, 32, "*** Bedrooms ***", 0x05, 10, 30, 4, 0x06, 0},                  // H-1-48
    {23, 33, "*** Baths ***", 0x0D, 10, 35, 4, 0x26, 0},                     // H-1-49
    {23, 28, "*** Number of Units ***", 0x05, 11, 20, 4, 0x06, 0},           // H-1-50
    {23, 30, "*** Total Rooms ***", 0x05, 11, 25, 4, 0x06, 0},               // H-1-51
    {23, 32, "*** Bedrooms ***", 0x05, 11, 30, 4, 0x06, 0},                  // H-1-52
    {23, 33, "*** Baths ***", 0x0D, 11, 35, 4, 0x26, 0},                     // H-1-53
    {23, 28, "*** Number of Units ***", 0x05, 12, 20, 4, 0x06, 0},           // H-1-54
    {23, 30, "*** Total Rooms ***", 0x05, 12, 25, 4, 0x06, 0},               // H-1-55
    {23, 32, "*** Bedrooms ***", 0x05, 12, 30, 4, 0x06, 0},                  // H-1-56
    {23, 33, "*** Baths ***", 0x0D, 12, 35, 4, 0x26, 0},                     // H-1-57
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 13, 20, 19, 0x06,
     0},  // H-1-58
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 14, 20, 19, 0x06,
     0},  // H-1-59
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 15, 20, 19, 0x06,
     0},                                                                      // H-1-60
    {23, 23, "*** Gross Building Area (GBA) ***", 0x05, 16, 20, 7, 0x06, 0},  // H-1-61
    {23, 27, "*** Gross Monthly Rent ***", 0x05, 17, 20, 7, 0x06, 0},         // H-1-62
    {0, 0, "", 0x06, 19, 31, 7, 0x28, 0},                                     // H-1-63
    {0, 0, "", 0x06, 20, 31, 7, 0x08, 0},                                     // H-1-64
    {0, 0, "", 0x06, 21, 31, 7, 0x08, 0},                                     // H-1-65
    {0, 0, "", 0x06, 22, 31, 7, 0x28, 0},                                     // H-1-66
    {23, 32, "*** Address ***", 0x00, 3, 40, 19, 0x06, 0},                    // H-1-67
    {23, 26, "*** Proximity to Subject ***", 0x00, 4, 40, 19, 0x06, 0},       // H-1-68
    {23, 33, "*** Price ***", 0x05, 5, 40, 7, 0x06, 0},                       // H-1-69
    {23, 24, "*** Unfurnished - Furnished ***", 0x02, 5, 48, 1, 0x06, 1},     // H-1-70
    {0, 0, "", 0x04, 5, 55, 1, 0x06, 0},                                      // H-1-71
    {23, 30, "*** Date of Sale ***", 0x00, 6, 40, 19, 0x06, 0},               // H-1-72
    {23, 31, "*** Year Built ***", 0x00, 7, 48, 2, 0x06, 0},                  // H-1-73
    {23, 26, "*** Number of Vacancies ***", 0x05, 7, 56, 3, 0x06, 0},         // H-1-74
    {23, 28, "*** Number of Units ***", 0x05, 9, 40, 4, 0x06, 0},             // H-1-75
    {23, 30, "*** Total Rooms ***", 0x05, 9, 45, 4, 0x06, 0},                 // H-1-76
    {23, 32, "*** Bedrooms ***", 0x05, 9, 50, 4, 0x06, 0},                    // H-1-77
    {23, 33, "*** Baths ***", 0x0D, 9, 55, 4, 0x26, 0},                       // H-1-78
    {23, 28, "*** Number of Units ***", 0x05, 10, 40, 4, 0x06, 0},            // H-1-79
    {23, 30, "*** Total Rooms ***", 0x05, 10, 45, 4, 0x06, 0},                // H-1-80
    {23, 32, "*** Bedrooms ***", 0x05, 10, 50, 4, 0x06, 0},                   // H-1-81
    {23, 33, "*** Baths ***", 0x0D, 10, 55, 4, 0x26, 0},                      // H-1-82
    {23, 28, "*** Number of Units ***", 0x05, 11, 40, 4, 0x06, 0},            // H-1-83
    {23, 30, "*** Total Rooms ***", 0x05, 11, 45, 4, 0x06, 0},                // H-1-84
    {23, 32, "*** Bedrooms ***", 0x05, 11, 50, 4, 0x06, 0},                   // H-1-85
    {23, 33, "*** Baths ***", 0x0D, 11, 55, 4, 0x26, 0},                      // H-1-86
    {23, 28, "*** Number of Units ***", 0x05, 12, 40, 4, 0x06, 0},            // H-1-87
    {23, 30, "*** Total Rooms ***", 0x05, 12, 45, 4, 0x06, 0},                // H-1-88
    {23, 32, "*** Bedrooms ***", 0x05, 12, 50, 4, 0x06, 0},                   // H-1-89
    {23, 33, "*** Baths ***", 0x0D, 12, 55, 4, 0x26, 0},                      // H-1-90
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 13, 40, 19, 0x06,
     0},  // H-1-91
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 14, 40, 19, 0x06,
     0},  // H-1-92
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 15, 40, 19, 0x06,
     0},                                                                      // H-1-93
    {23, 23, "*** Gross Building Area (GBA) ***", 0x05, 16, 40, 7, 0x06, 0},  // H-1-94
    {23, 27, "*** Gross Monthly Rent ***", 0x05, 17, 40, 7, 0x06, 0},         // H-1-95
    {0, 0, "", 0x06, 19, 51, 7, 0x28, 0},                                     // H-1-96
    {0, 0, "", 0x06, 20, 51, 7, 0x08, 0},                                     // H-1-97
    {0, 0, "", 0x06, 21, 51, 7, 0x08, 0},                                     // H-1-98
    {0, 0, "", 0x06, 22, 51, 7, 0x28, 0},                                     // H-1-99
    {23, 32, "*** Address ***", 0x00, 3, 60, 19, 0x06, 0},                    // H-1-100
    {23, 26, "*** Proximity to Subject ***", 0x00, 4, 60, 19, 0x06, 0},       // H-1-101
    {23, 33, "*** Price ***", 0x05, 5, 60, 7, 0x06, 0},                       // H-1-102
    {23, 24, "*** Unfurnished - Furnished ***", 0x02, 5, 68, 1, 0x06, 1},     // H-1-103
    {0, 0, "", 0x04, 5, 75, 1, 0x06, 0},                                      // H-1-104
    {23, 30, "*** Date of Sale ***", 0x00, 6, 60, 19, 0x06, 0},               // H-1-105
    {23, 31, "*** Year Built ***", 0x00, 7, 68, 2, 0x06, 0},                  // H-1-106
    {23, 26, "*** Number of Vacancies ***", 0x05, 7, 76, 3, 0x06, 0},         // H-1-107
    {23, 28, "*** Number of Units ***", 0x05, 9, 60, 4, 0x06, 0},             // H-1-108
    {23, 30, "*** Total Rooms ***", 0x05, 9, 65, 4, 0x06, 0},                 // H-1-109
    {23, 32, "*** Bedrooms ***", 0x05, 9, 70, 4, 0x06, 0},                    // H-1-110
    {23, 33, "*** Baths ***", 0x0D, 9, 75, 4, 0x26, 0},                       // H-1-111
    {23, 28, "*** Number of Units ***", 0x05, 10, 60, 4, 0x06, 0},            // H-1-112
    {23, 30, "*** Total Rooms ***", 0x05, 10, 65, 4, 0x06, 0},                // H-1-113
    {23, 32, "*** Bedrooms ***", 0x05, 10, 70, 4, 0x06, 0},                   // H-1-114
    {23, 33, "*** Baths ***", 0x0D, 10, 75, 4, 0x26, 0},                      // H-1-115
    {23, 28, "*** Number of Units ***", 0x05, 11, 60, 4, 0x06, 0},            // H-1-116
    {23, 30, "*** Total Rooms ***", 0x05, 11, 65, 4, 0x06, 0},                // H-1-117
    {23, 32, "*** Bedrooms ***", 0x05, 11, 70, 4, 0x06, 0},                   // H-1-118
    {23, 33, "*** Baths ***", 0x0D, 11, 75, 4, 0x26, 0},                      // H-1-119
    {23, 28, "*** Number of Units ***", 0x05, 12, 60, 4, 0x06, 0},            // H-1-120
    {23, 30, "*** Total Rooms ***", 0x05, 12, 65, 4, 0x06, 0},                // H-1-121
    {23, 32, "*** Bedrooms ***", 0x05, 12, 70, 4, 0x06, 0},                   // H-1-122
    {23, 33, "*** Baths ***", 0x0D, 12, 75, 4, 0x26, 0},                      // H-1-123
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 13, 60, 19, 0x06,
     0},  // H-1-124
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 14, 60, 19, 0x06,
     0},  // H-1-125
    {23, 4, "*** Compare to Subject, including Condition, Terms of Sale/Financing ***", 0x00, 15, 60, 19, 0x06,
     0},                                                                      // H-1-126
    {23, 23, "*** Gross Building Area (GBA) ***", 0x05, 16, 60, 7, 0x06, 0},  // H-1-127
    {23, 27, "*** Gross Monthly Rent ***", 0x05, 17, 60, 7, 0x06, 0},         // H-1-128
    {0, 0, "", 0x06, 19, 71, 7, 0x28, 0},                                     // H-1-129
    {0, 0, "", 0x06, 20, 71, 7, 0x08, 0},                                     // H-1-130
    {0, 0, "", 0x06, 21, 71, 7, 0x08, 0},                                     // H-1-131
    {0, 0, "", 0x06, 22, 71, 7, 0x28, 0},                                     // H-1-132
};

}  // namespace form::data
