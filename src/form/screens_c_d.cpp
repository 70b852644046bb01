// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 4: C-1

// row, column, text, colour index
constexpr StaticText kTextsC1[20] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 33, "**** SITE ****", 0},
    {3, 71, "SF", 1},
    {3, 75, "AC", 1},
    {4, 58, "=", 1},
    {9, 26, "Do", 1},
    {9, 32, "Do Not", 1},
    {9, 40, "conform to zoning regulations.", 1},
    {11, 25, "Present Use", 1},
    {11, 42, "Other", 1},
    {14, 14, "Public", 1},
    {14, 23, "Other", 1},
    {15, 48, "Off Site Improvements", 0},
    {16, 58, "Public", 1},
    {16, 69, "Private", 1},
    {18, 58, "Public", 1},
    {18, 69, "Private", 1},
    {21, 18, "Elec.", 1},
    {21, 26, "Tele.", 1},
    {21, 34, "Both", 1},
};

// row, column, kind, length
constexpr Divider kDividersC1[1] = {
    {13, 0, kDividerHorizontal, 79},
};

// top, left, bottom, right
constexpr Frame kExtraFramesC1[1] = {
    {14, 39, 22, 77},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsC1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsC1[31] = {
    {3, 2, "Dimensions:", 0x00, 4, 2, 55, 0x06, 0},              // C-1-1
    {3, 2, "Dimensions:", 0x05, 4, 60, 7, 0x06, 0},              // C-1-2
    {3, 2, "Dimensions:", 0x02, 4, 71, 1, 0x06, 1},              // C-1-3
    {0, 0, "", 0x04, 4, 75, 1, 0x06, 0},                         // C-1-4
    {6, 4, "Corner Lot", 0x01, 6, 2, 1, 0x06, 0},                // C-1-5
    {8, 2, "Zoning Classification:", 0x00, 8, 25, 32, 0x06, 0},  // C-1-6
    {9, 2, "Present Improvements:", 0x02, 9, 24, 1, 0x06, 1},    // C-1-7
    {0, 0, "", 0x04, 9, 30, 1, 0x06, 0},                         // C-1-8
    {11, 2, "Highest & best use:", 0x02, 11, 23, 1, 0x06, 1},    // C-1-9
    {0, 0, "", 0x04, 11, 40, 1, 0x06, 0},                        // C-1-10
    {12, 2, "Specify:", 0x00, 12, 11, 58, 0x06, 0},              // C-1-11
    {16, 2, "Electric:", 0x01, 16, 16, 1, 0x06, 0},              // C-1-12
    {16, 2, "Electric:", 0x00, 16, 23, 12, 0x06, 0},             // C-1-13
    {17, 2, "Gas:", 0x01, 17, 16, 1, 0x06, 0},                   // C-1-14
    {17, 2, "Gas:", 0x00, 17, 23, 12, 0x06, 0},                  // C-1-15
    {18, 2, "Water:", 0x01, 18, 16, 1, 0x06, 0},                 // C-1-16
    {18, 2, "Water:", 0x00, 18, 23, 12, 0x06, 0},                // C-1-17
    {19, 2, "Sewer:", 0x01, 19, 16, 1, 0x06, 0},                 // C-1-18
    {19, 2, "Sewer:", 0x00, 19, 23, 12, 0x06, 0},                // C-1-19
    {21, 2, "Underground:", 0x02, 21, 16, 1, 0x06, 2},           // C-1-20
    {0, 0, "", 0x04, 21, 24, 1, 0x06, 0},                        // C-1-21
    {0, 0, "", 0x04, 21, 32, 1, 0x06, 0},                        // C-1-22
    {16, 41, "Street Access:", 0x02, 16, 56, 1, 0x06, 1},        // C-1-23
    {0, 0, "", 0x04, 16, 67, 1, 0x06, 0},                        // C-1-24
    {17, 41, "Surface:", 0x00, 17, 50, 18, 0x06, 0},             // C-1-25
    {18, 41, "Maintenance:", 0x02, 18, 56, 1, 0x06, 1},          // C-1-26
    {0, 0, "", 0x04, 18, 67, 1, 0x06, 0},                        // C-1-27
    {20, 43, "Storm Sewer", 0x01, 20, 41, 1, 0x06, 0},           // C-1-28
    {20, 58, "Curb/Gutter", 0x01, 20, 56, 1, 0x06, 0},           // C-1-29
    {21, 43, "Sidewalk", 0x01, 21, 41, 1, 0x06, 0},              // C-1-30
    {21, 58, "Street Lights", 0x01, 21, 56, 1, 0x06, 0},         // C-1-31
};

// Screen 5: C-2

// row, column, text, colour index
constexpr StaticText kTextsC2[4] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 33, "**** SITE ****", 0},
    {13, 71, "No", 1},
    {13, 76, "Yes", 1},
};

// row, column, kind, length
constexpr Divider kDividersC2[2] = {
    {11, 0, kDividerHorizontal, 79},
    {15, 0, kDividerHorizontal, 79},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsC2[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},            // 0
    {221, 17, 26, 29, 29, 18, 16, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsC2[8] = {
    {5, 16, "Topo:", 0x00, 5, 24, 40, 0x06, 0},                                                               // C-2-1
    {6, 16, "Size:", 0x00, 6, 22, 42, 0x06, 0},                                                               // C-2-2
    {7, 16, "Shape:", 0x00, 7, 24, 40, 0x06, 0},                                                              // C-2-3
    {8, 16, "View:", 0x00, 8, 24, 40, 0x06, 0},                                                               // C-2-4
    {9, 16, "Drainage:", 0x00, 9, 26, 38, 0x06, 0},                                                           // C-2-5
    {13, 2, "Is property located in a HUD identified Special Flood Hazard Area?", 0x02, 13, 69, 1, 0x06, 1},  // C-2-6
    {0, 0, "", 0x04, 13, 74, 1, 0x06, 0},                                                                     // C-2-7
    {17, 16, "Comments:", 0x00, 17, 26, 221, 0x06, 1},                                                        // C-2-8
};

// Screen 6: D-1

// row, column, text, colour index
constexpr StaticText kTextsD1[12] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 21, "**** DESCRIPTION OF IMPROVEMENTS ****", 0},
    {3, 17, "Proposed", 1},
    {3, 30, "Under Construction", 1},
    {4, 2, "Type:", 0},
    {7, 2, "Parking Spaces:", 0},
    {11, 58, "%", 1},
    {11, 76, "%", 1},
    {19, 14, "Central", 1},
    {19, 25, "Individual", 1},
    {21, 22, "Central", 1},
    {21, 33, "Individual", 1},
};

// row, column, kind, length
constexpr Divider kDividersD1[3] = {
    {8, 0, kDividerHorizontal, 79},
    {13, 0, kDividerHorizontal, 79},
    {18, 0, kDividerHorizontal, 79},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsD1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsD1[38] = {
    {3, 4, "Existing", 0x02, 3, 2, 1, 0x06, 2},                        // D-1-1
    {0, 0, "", 0x04, 3, 15, 1, 0x06, 0},                               // D-1-2
    {0, 0, "", 0x04, 3, 28, 1, 0x06, 0},                               // D-1-3
    {4, 10, "Elevator", 0x01, 4, 8, 1, 0x06, 0},                       // D-1-4
    {4, 22, "Walk Up", 0x01, 4, 20, 1, 0x06, 0},                       // D-1-5
    {4, 33, "Det.", 0x01, 4, 31, 1, 0x06, 0},                          // D-1-6
    {4, 41, "Semi-Det.", 0x01, 4, 39, 1, 0x06, 0},                     // D-1-7
    {4, 54, "Row", 0x01, 4, 52, 1, 0x06, 0},                           // D-1-8
    {4, 59, "No. Stories:", 0x00, 4, 71, 8, 0x06, 0},                  // D-1-9
    {6, 2, "No. Buildings:", 0x00, 6, 17, 6, 0x06, 0},                 // D-1-10
    {6, 25, "No. Units:", 0x00, 6, 36, 6, 0x06, 0},                    // D-1-11
    {6, 44, "No. Rooms:", 0x00, 6, 55, 5, 0x06, 0},                    // D-1-12
    {6, 62, "No. Baths:", 0x00, 6, 73, 5, 0x06, 0},                    // D-1-13
    {7, 18, "Number:", 0x00, 7, 26, 6, 0x06, 0},                       // D-1-14
    {7, 34, "Type:", 0x00, 7, 40, 22, 0x06, 0},                        // D-1-15
    {9, 2, "Basic Structural System:", 0x00, 9, 27, 24, 0x06, 0},      // D-1-16
    {10, 2, "Exterior Walls:", 0x00, 10, 18, 20, 0x06, 0},             // D-1-17
    {10, 39, "Roof Covering:", 0x00, 10, 54, 17, 0x06, 0},             // D-1-18
    {11, 2, "Foundation Walls:", 0x00, 11, 20, 21, 0x06, 0},           // D-1-19
    {11, 44, "Basement:", 0x05, 11, 54, 4, 0x06, 0},                   // D-1-20
    {11, 62, "Finished:", 0x05, 11, 72, 4, 0x06, 0},                   // D-1-21
    {12, 2, "Describe Use:", 0x00, 12, 16, 31, 0x06, 0},               // D-1-22
    {14, 2, "Interior Walls:", 0x00, 14, 18, 26, 0x06, 0},             // D-1-23
    {15, 2, "Floors:", 0x00, 15, 10, 26, 0x06, 0},                     // D-1-24
    {15, 39, "Bath Floor and Walls:", 0x00, 15, 61, 16, 0x06, 0},      // D-1-25
    {16, 2, "Insulation:", 0x00, 16, 14, 36, 0x06, 0},                 // D-1-26
    {16, 53, "Adequacy:", 0x00, 16, 63, 12, 0x06, 0},                  // D-1-27
    {17, 2, "Adequacy of Soundproofing:", 0x00, 17, 29, 12, 0x06, 0},  // D-1-28
    {19, 2, "Heating:", 0x02, 19, 12, 1, 0x06, 1},                     // D-1-29
    {0, 0, "", 0x04, 19, 23, 1, 0x06, 0},                              // D-1-30
    {19, 38, "Type:", 0x00, 19, 44, 16, 0x06, 0},                      // D-1-31
    {19, 63, "Fuel:", 0x00, 19, 69, 8, 0x06, 0},                       // D-1-32
    {20, 2, "Adequacy & Condition:", 0x00, 20, 24, 22, 0x06, 0},       // D-1-33
    {21, 2, "Air Conditioning:", 0x02, 21, 20, 1, 0x06, 1},            // D-1-34
    {0, 0, "", 0x04, 21, 31, 1, 0x06, 0},                              // D-1-35
    {21, 45, "Fuel:", 0x00, 21, 51, 4, 0x06, 0},                       // D-1-36
    {21, 57, "Make:", 0x00, 21, 63, 16, 0x06, 0},                      // D-1-37
    {22, 2, "Adequacy & Condition:", 0x00, 22, 24, 22, 0x06, 0},       // D-1-38
};

// Screen 7: D-2

// row, column, text, colour index
constexpr StaticText kTextsD2[11] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 21, "**** DESCRIPTION OF IMPROVEMENTS ****", 0},
    {4, 51, "Adequate", 1},
    {4, 64, "Inadequate", 1},
    {6, 4, "Total Number Of Appliances:", 0},
    {20, 4, "Age:", 0},
    {20, 24, "yrs.", 1},
    {20, 47, "yrs.", 1},
    {20, 61, "yrs.", 1},
    {21, 47, "yrs.", 1},
    {21, 61, "yrs.", 1},
};

// row, column, kind, length
constexpr Divider kDividersD2[1] = {
    {18, 2, kDividerHorizontal, 75},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsD2[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},            // 0
    {160, 14, 57, 64, 16, 15, 25, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsD2[20] = {
    {4, 4, "Kitchen Cabinets, Drawers and Counter Space:", 0x02, 4, 49, 1, 0x06, 1},              // D-2-1
    {0, 0, "", 0x04, 4, 62, 1, 0x06, 0},                                                          // D-2-2
    {6, 39, "Range/Oven", 0x00, 6, 36, 2, 0x06, 0},                                               // D-2-3
    {6, 54, "Fan/Hood", 0x00, 6, 51, 2, 0x06, 0},                                                 // D-2-4
    {6, 67, "Dishwasher", 0x00, 6, 64, 2, 0x06, 0},                                               // D-2-5
    {7, 9, "Disposal", 0x00, 7, 6, 2, 0x06, 0},                                                   // D-2-6
    {7, 22, "Refrigerator", 0x00, 7, 19, 2, 0x06, 0},                                             // D-2-7
    {7, 39, "Washer", 0x00, 7, 36, 2, 0x06, 0},                                                   // D-2-8
    {7, 54, "Dryer", 0x00, 7, 51, 2, 0x06, 0},                                                    // D-2-9
    {7, 67, "Compactor", 0x00, 7, 64, 2, 0x06, 0},                                                // D-2-10
    {9, 4, "Water Heater(s) (make, capacity, fuel):", 0x00, 9, 44, 22, 0x06, 0},                  // D-2-11
    {10, 4, "Plumbing Fixtures (make):", 0x00, 10, 36, 30, 0x06, 0},                              // D-2-12
    {11, 4, "Electrical Service (amps per unit):", 0x00, 11, 40, 26, 0x06, 0},                    // D-2-13
    {12, 4, "Security Features:", 0x00, 12, 32, 34, 0x06, 0},                                     // D-2-14
    {14, 4, "Special Features (including energy efficient items):", 0x00, 14, 57, 160, 0x06, 1},  // D-2-15
    {20, 9, "Actual:", 0x05, 20, 17, 6, 0x06, 0},                                                 // D-2-16
    {20, 31, "Effective:", 0x05, 20, 42, 4, 0x06, 0},                                             // D-2-17
    {20, 52, "to", 0x05, 20, 56, 4, 0x06, 0},                                                     // D-2-18
    {21, 9, "Est. Remaining Economic Life:", 0x05, 21, 42, 4, 0x06, 0},                           // D-2-19
    {21, 52, "to", 0x05, 21, 56, 4, 0x06, 0},                                                     // D-2-20
};

// Screen 8: D-3

// row, column, text, colour index
constexpr StaticText kTextsD3[10] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 21, "**** DESCRIPTION OF IMPROVEMENTS ****", 0},
    {3, 53, "G", 1},
    {3, 57, "A", 1},
    {3, 61, "F", 1},
    {3, 65, "P", 1},
    {4, 53, "1", 1},
    {4, 57, "2", 1},
    {4, 61, "3", 1},
    {4, 65, "4", 1},
};

// row, column, kind, length
constexpr Divider kDividersD3[1] = {
    {15, 8, kDividerHorizontal, 62},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsD3[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},            // 0
    {322, 16, 21, 34, 34, 17, 13, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsD3[41] = {
    {5, 11, "Quality Of Construction:", 0x03, 5, 53, 15, 0x06, 3},                     // D-3-1
    {0, 0, "", 0x04, 5, 57, 1, 0x06, 0},                                               // D-3-2
    {0, 0, "", 0x04, 5, 61, 1, 0x06, 0},                                               // D-3-3
    {0, 0, "", 0x04, 5, 65, 1, 0x06, 0},                                               // D-3-4
    {6, 11, "Condition of improvements:", 0x03, 6, 53, 15, 0x06, 3},                   // D-3-5
    {0, 0, "", 0x04, 6, 57, 1, 0x06, 0},                                               // D-3-6
    {0, 0, "", 0x04, 6, 61, 1, 0x06, 0},                                               // D-3-7
    {0, 0, "", 0x04, 6, 65, 1, 0x06, 0},                                               // D-3-8
    {7, 11, "Room sizes and layouts:", 0x03, 7, 53, 15, 0x06, 3},                      // D-3-9
    {0, 0, "", 0x04, 7, 57, 1, 0x06, 0},                                               // D-3-10
    {0, 0, "", 0x04, 7, 61, 1, 0x06, 0},                                               // D-3-11
    {0, 0, "", 0x04, 7, 65, 1, 0x06, 0},                                               // D-3-12
    {8, 11, "Closets and storage:", 0x03, 8, 53, 15, 0x06, 3},                         // D-3-13
    {0, 0, "", 0x04, 8, 57, 1, 0x06, 0},                                               // D-3-14
    {0, 0, "", 0x04, 8, 61, 1, 0x06, 0},                                               // D-3-15
    {0, 0, "", 0x04, 8, 65, 1, 0x06, 0},                                               // D-3-16
    {9, 11, "Plumbing-adequacy and condition:", 0x03, 9, 53, 15, 0x06, 3},             // D-3-17
    {0, 0, "", 0x04, 9, 57, 1, 0x06, 0},                                               // D-3-18
    {0, 0, "", 0x04, 9, 61, 1, 0x06, 0},                                               // D-3-19
    {0, 0, "", 0x04, 9, 65, 1, 0x06, 0},                                               // D-3-20
    {10, 11, "Electrical-adequacy and condition:", 0x03, 10, 53, 15, 0x06, 3},         // D-3-21
    {0, 0, "", 0x04, 10, 57, 1, 0x06, 0},                                              // D-3-22
    {0, 0, "", 0x04, 10, 61, 1, 0x06, 0},                                              // D-3-23
    {0, 0, "", 0x04, 10, 65, 1, 0x06, 0},                                              // D-3-24
    {11, 11, "Kitchen equipment-adequacy and condition:", 0x03, 11, 53, 15, 0x06, 3},  // D-3-25
    {0, 0, "", 0x04, 11, 57, 1, 0x06, 0},                                              // D-3-26
    {0, 0, "", 0x04, 11, 61, 1, 0x06, 0},                                              // D-3-27
    {0, 0, "", 0x04, 11, 65, 1, 0x06, 0},                                              // D-3-28
    {12, 11, "Amenities and parking facilities:", 0x03, 12, 53, 15, 0x06, 3},          // D-3-29
    {0, 0, "", 0x04, 12, 57, 1, 0x06, 0},                                              // D-3-30
    {0, 0, "", 0x04, 12, 61, 1, 0x06, 0},                                              // D-3-31
    {0, 0, "", 0x04, 12, 65, 1, 0x06, 0},                                              // D-3-32
    {13, 11, "Overall livability:", 0x03, 13, 53, 15, 0x06, 3},                        // D-3-33
    {0, 0, "", 0x04, 13, 57, 1, 0x06, 0},                                              // D-3-34
    {0, 0, "", 0x04, 13, 61, 1, 0x06, 0},                                              // D-3-35
    {0, 0, "", 0x04, 13, 65, 1, 0x06, 0},                                              // D-3-36
    {14, 11, "Appeal To Market:", 0x03, 14, 53, 15, 0x06, 3},                          // D-3-37
    {0, 0, "", 0x04, 14, 57, 1, 0x06, 0},                                              // D-3-38
    {0, 0, "", 0x04, 14, 61, 1, 0x06, 0},                                              // D-3-39
    {0, 0, "", 0x04, 14, 65, 1, 0x06, 0},                                              // D-3-40
    {16, 11, "Comments:", 0x00, 16, 21, 322, 0x06, 1},                                 // D-3-41
};

}  // namespace form::data
