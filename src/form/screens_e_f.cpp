// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 9: E-1

// row, column, text, colour index
constexpr StaticText kTextsE1[48] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 28, "**** COST APPROACH ****", 0},
    {2, 8, "Dimensions", 1},
    {2, 26, "Sq.ft.", 1},
    {2, 38, "Stories", 1},
    {2, 47, "Sq.ft.", 1},
    {2, 57, "$/Sq.ft.", 1},
    {3, 12, "x", 1},
    {3, 24, "=", 1},
    {3, 36, "x", 1},
    {3, 45, "=", 1},
    {3, 54, "x", 1},
    {3, 56, "$", 1},
    {3, 67, "$", 1},
    {4, 12, "x", 1},
    {4, 24, "=", 1},
    {4, 36, "x", 1},
    {4, 45, "=", 1},
    {4, 54, "x", 1},
    {4, 56, "$", 1},
    {4, 67, "$", 1},
    {5, 12, "x", 1},
    {5, 24, "=", 1},
    {5, 36, "x", 1},
    {5, 45, "=", 1},
    {5, 54, "x", 1},
    {5, 56, "$", 1},
    {5, 67, "$", 1},
    {7, 67, "$", 1},
    {9, 67, "$", 1},
    {12, 67, "$", 1},
    {14, 67, "$", 1},
    {16, 2, "Less Depreciation:", 0},
    {17, 11, "$", 1},
    {17, 16, "%", 1},
    {17, 31, "%", 1},
    {17, 42, "%", 1},
    {17, 55, "%", 1},
    {18, 23, "$", 1},
    {18, 34, "$", 1},
    {18, 47, "$", 1},
    {18, 67, "$", 1},
    {20, 67, "$", 1},
    {21, 67, "$", 1},
    {22, 42, "Fee Simple", 1},
    {22, 56, "Leasehold", 1},
    {20, 2, "Depreciated Value Of Improvements..............................", 1},
    {22, 67, "$", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsE1[3] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},           // 0
    {82, 8, 20, 82, 41, 9, 20, 82, 41},    // 1
    {64, 11, 21, 64, 32, 12, 21, 64, 32},  // 2
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsE1[42] = {
    {0, 0, "", 0x05, 3, 2, 9, 0x26, 0},                                                                     // E-1-1
    {0, 0, "", 0x05, 3, 14, 9, 0x26, 0},                                                                    // E-1-2
    {0, 0, "", 0x05, 3, 26, 9, 0x06, 0},                                                                    // E-1-3
    {0, 0, "", 0x05, 3, 38, 6, 0x26, 0},                                                                    // E-1-4
    {0, 0, "", 0x06, 3, 47, 6, 0x08, 0},                                                                    // E-1-5
    {0, 0, "", 0x05, 3, 57, 9, 0x26, 0},                                                                    // E-1-6
    {0, 0, "", 0x26, 3, 68, 11, 0x08, 0},                                                                   // E-1-7
    {0, 0, "", 0x05, 4, 2, 9, 0x26, 0},                                                                     // E-1-8
    {0, 0, "", 0x05, 4, 14, 9, 0x26, 0},                                                                    // E-1-9
    {0, 0, "", 0x05, 4, 26, 9, 0x06, 0},                                                                    // E-1-10
    {0, 0, "", 0x05, 4, 38, 6, 0x26, 0},                                                                    // E-1-11
    {0, 0, "", 0x06, 4, 47, 6, 0x08, 0},                                                                    // E-1-12
    {0, 0, "", 0x05, 4, 57, 9, 0x26, 0},                                                                    // E-1-13
    {0, 0, "", 0x26, 4, 68, 11, 0x08, 0},                                                                   // E-1-14
    {0, 0, "", 0x05, 5, 2, 9, 0x26, 0},                                                                     // E-1-15
    {0, 0, "", 0x05, 5, 14, 9, 0x26, 0},                                                                    // E-1-16
    {0, 0, "", 0x05, 5, 26, 9, 0x06, 0},                                                                    // E-1-17
    {0, 0, "", 0x05, 5, 38, 6, 0x26, 0},                                                                    // E-1-18
    {0, 0, "", 0x06, 5, 47, 6, 0x08, 0},                                                                    // E-1-19
    {0, 0, "", 0x05, 5, 57, 9, 0x26, 0},                                                                    // E-1-20
    {0, 0, "", 0x26, 5, 68, 11, 0x08, 0},                                                                   // E-1-21
    {7, 2, "Other Improvements:", 0x00, 7, 22, 39, 0x06, 0},                                                // E-1-22
    {7, 2, "Other Improvements:", 0x25, 7, 68, 11, 0x06, 0},                                                // E-1-23
    {0, 0, "", 0x00, 8, 20, 82, 0x06, 1},                                                                   // E-1-24
    {0, 0, "", 0x25, 9, 68, 11, 0x06, 0},                                                                   // E-1-25
    {11, 2, "Site Improvements:", 0x00, 11, 21, 64, 0x06, 2},                                               // E-1-26
    {0, 0, "", 0x25, 12, 68, 11, 0x06, 0},                                                                  // E-1-27
    {14, 2, "Total Estimated Cost New Of Improvements.......................", 0x25, 14, 68, 11, 0x06, 0},  // E-1-28
    {17, 2, "Enter:", 0x02, 17, 9, 1, 0x06, 1},                                                             // E-1-29
    {0, 0, "", 0x04, 17, 14, 1, 0x06, 0},                                                                   // E-1-30
    {16, 23, "Physical", 0x05, 17, 26, 5, 0x06, 0},                                                         // E-1-31
    {16, 34, "Functional", 0x05, 17, 37, 5, 0x06, 0},                                                       // E-1-32
    {16, 47, "Economic", 0x05, 17, 50, 5, 0x06, 0},                                                         // E-1-33
    {16, 23, "Physical", 0x05, 18, 24, 8, 0x06, 0},                                                         // E-1-34
    {16, 34, "Functional", 0x05, 18, 35, 8, 0x06, 0},                                                       // E-1-35
    {16, 47, "Economic", 0x05, 18, 48, 8, 0x06, 0},                                                         // E-1-36
    {0, 0, "", 0x26, 18, 68, 11, 0x08, 0},                                                                  // E-1-37
    {0, 0, "", 0x26, 20, 68, 11, 0x08, 0},                                                                  // E-1-38
    {21, 2, "Add-Estimated Land Value.......................................", 0x25, 21, 68, 11, 0x06, 0},  // E-1-39
    {22, 2, "Indicated Value By The Cost Approach:", 0x02, 22, 40, 1, 0x06, 1},                             // E-1-40
    {0, 0, "", 0x04, 22, 54, 1, 0x06, 0},                                                                   // E-1-41
    {22, 2, "Indicated Value By The Cost Approach:", 0x25, 22, 68, 11, 0x06, 0},                            // E-1-42
};

// Screen 10: F-1

// row, column, text, colour index
constexpr StaticText kTextsF1[29] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 24, "**** COMPARABLE RENTAL DATA ****", 0},
    {3, 6, "Comparable #1", 1},
    {3, 32, "Comparable #2", 1},
    {3, 58, "Comparable #3", 1},
    {8, 1, "Unts", 1},
    {8, 9, "Vac", 1},
    {8, 16, "YrBlt 19", 1},
    {8, 27, "Unts", 1},
    {8, 35, "Vac", 1},
    {8, 42, "YrBlt 19", 1},
    {8, 53, "Unts", 1},
    {8, 61, "Vac", 1},
    {8, 68, "YrBlt 19", 1},
    {12, 1, "RmCnt", 1},
    {12, 8, "Size", 1},
    {12, 14, "$", 1},
    {12, 18, "SqFt", 1},
    {12, 23, "Rm", 1},
    {12, 27, "RmCnt", 1},
    {12, 34, "Size", 1},
    {12, 40, "$", 1},
    {12, 44, "SqFt", 1},
    {12, 49, "Rm", 1},
    {12, 53, "RmCnt", 1},
    {12, 60, "Size", 1},
    {12, 66, "$", 1},
    {12, 70, "SqFt", 1},
    {12, 75, "Rm", 1},
};

// row, column, kind, length
constexpr Divider kDividersF1[2] = {
    {2, 26, kDividerVertical, 21},
    {2, 52, kDividerVertical, 21},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsF1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsF1[105] = {
    {23, 32, "*** Address ***", 0x00, 4, 1, 25, 0x06, 0},                                                 // F-1-1
    {23, 32, "*** Address ***", 0x00, 5, 1, 25, 0x06, 0},                                                 // F-1-2
    {23, 26, "*** Proximity to Subject ***", 0x00, 6, 1, 25, 0x06, 0},                                    // F-1-3
    {23, 28, "*** Rent Survey Date ***", 0x00, 7, 1, 25, 0x06, 0},                                        // F-1-4
    {23, 28, "*** Number of Units ***", 0x00, 8, 5, 3, 0x06, 0},                                          // F-1-5
    {23, 25, "*** Number of Vacant Units ***", 0x00, 8, 12, 3, 0x06, 0},                                  // F-1-6
    {23, 31, "*** Year Built ***", 0x00, 8, 24, 2, 0x06, 0},                                              // F-1-7
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 9, 1, 25, 0x06, 0},                  // F-1-8
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 10, 1, 25, 0x06, 0},                 // F-1-9
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 11, 1, 25, 0x06, 0},                 // F-1-10
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 13, 1, 6, 0x06, 0},                            // F-1-11
    {23, 28, "*** Size Square Feet ***", 0x05, 13, 8, 4, 0x06, 0},                                        // F-1-12
    {23, 30, "*** Monthly Rent ***", 0x05, 13, 13, 4, 0x06, 0},                                           // F-1-13
    {0, 0, "", 0x06, 13, 18, 4, 0x28, 0},                                                                 // F-1-14
    {0, 0, "", 0x06, 13, 23, 3, 0x08, 0},                                                                 // F-1-15
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 14, 1, 6, 0x06, 0},                            // F-1-16
    {23, 28, "*** Size Square Feet ***", 0x05, 14, 8, 4, 0x06, 0},                                        // F-1-17
    {23, 30, "*** Monthly Rent ***", 0x05, 14, 13, 4, 0x06, 0},                                           // F-1-18
    {0, 0, "", 0x06, 14, 18, 4, 0x28, 0},                                                                 // F-1-19
    {0, 0, "", 0x06, 14, 23, 3, 0x08, 0},                                                                 // F-1-20
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 15, 1, 6, 0x06, 0},                            // F-1-21
    {23, 28, "*** Size Square Feet ***", 0x05, 15, 8, 4, 0x06, 0},                                        // F-1-22
    {23, 30, "*** Monthly Rent ***", 0x05, 15, 13, 4, 0x06, 0},                                           // F-1-23
    {0, 0, "", 0x06, 15, 18, 4, 0x28, 0},                                                                 // F-1-24
    {0, 0, "", 0x06, 15, 23, 3, 0x08, 0},                                                                 // F-1-25
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 16, 1, 6, 0x06, 0},                            // F-1-26
    {23, 28, "*** Size Square Feet ***", 0x05, 16, 8, 4, 0x06, 0},                                        // F-1-27
    {23, 30, "*** Monthly Rent ***", 0x05, 16, 13, 4, 0x06, 0},                                           // F-1-28
    {0, 0, "", 0x06, 16, 18, 4, 0x28, 0},                                                                 // F-1-29
    {0, 0, "", 0x06, 16, 23, 3, 0x08, 0},                                                                 // F-1-30
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 17, 1, 25, 0x06, 0},   // F-1-31
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 18, 1, 25, 0x06, 0},   // F-1-32
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 19, 1, 25, 0x06, 0},   // F-1-33
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 20, 1, 25, 0x06, 0},                               // F-1-34
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 21, 1, 25, 0x06, 0},                               // F-1-35
    {23, 32, "*** Address ***", 0x00, 4, 27, 25, 0x06, 0},                                                // F-1-36
    {23, 32, "*** Address ***", 0x00, 5, 27, 25, 0x06, 0},                                                // F-1-37
    {23, 26, "*** Proximity to Subject ***", 0x00, 6, 27, 25, 0x06, 0},                                   // F-1-38
    {23, 28, "*** Rent Survey Date ***", 0x00, 7, 27, 25, 0x06, 0},                                       // F-1-39
    {23, 28, "*** Number of Units ***", 0x00, 8, 31, 3, 0x06, 0},                                         // F-1-40
    {23, 25, "*** Number of Vacant Units ***", 0x00, 8, 38, 3, 0x06, 0},                                  // F-1-41
    {23, 31, "*** Year Built ***", 0x00, 8, 50, 2, 0x06, 0},                                              // F-1-42
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 9, 27, 25, 0x06, 0},                 // F-1-43
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 10, 27, 25, 0x06, 0},                // F-1-44
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 11, 27, 25, 0x06, 0},                // F-1-45
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 13, 27, 6, 0x06, 0},                           // F-1-46
    {23, 28, "*** Size Square Feet ***", 0x05, 13, 34, 4, 0x06, 0},                                       // F-1-47
    {23, 30, "*** Monthly Rent ***", 0x05, 13, 39, 4, 0x06, 0},                                           // F-1-48
    {0, 0, "", 0x06, 13, 44, 4, 0x28, 0},                                                                 // F-1-49
    {0, 0, "", 0x06, 13, 49, 3, 0x08, 0},                                                                 // F-1-50
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 14, 27, 6, 0x06, 0},                           // F-1-51
    {23, 28, "*** Size Square Feet ***", 0x05, 14, 34, 4, 0x06, 0},                                       // F-1-52
    {23, 30, "*** Monthly Rent ***", 0x05, 14, 39, 4, 0x06, 0},                                           // F-1-53
    {0, 0, "", 0x06, 14, 44, 4, 0x28, 0},                                                                 // F-1-54
    {0, 0, "", 0x06, 14, 49, 3, 0x08, 0},                                                                 // F-1-55
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 15, 27, 6, 0x06, 0},                           // F-1-56
    {23, 28, "*** Size Square Feet ***", 0x05, 15, 34, 4, 0x06, 0},                                       // F-1-57
    {23, 30, "*** Monthly Rent ***", 0x05, 15, 39, 4, 0x06, 0},                                           // F-1-58
    {0, 0, "", 0x06, 15, 44, 4, 0x28, 0},                                                                 // F-1-59
    {0, 0, "", 0x06, 15, 49, 3, 0x08, 0},                                                                 // F-1-60
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 16, 27, 6, 0x06, 0},                           // F-1-61
    {23, 28, "*** Size Square Feet ***", 0x05, 16, 34, 4, 0x06, 0},                                       // F-1-62
    {23, 30, "*** Monthly Rent ***", 0x05, 16, 39, 4, 0x06, 0},                                           // F-1-63
    {0, 0, "", 0x06, 16, 44, 4, 0x28, 0},                                                                 // F-1-64
    {0, 0, "", 0x06, 16, 49, 3, 0x08, 0},                                                                 // F-1-65
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 17, 27, 25, 0x06, 0},  // F-1-66
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 18, 27, 25, 0x06, 0},  // F-1-67
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 19, 27, 25, 0x06, 0},  // F-1-68
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 20, 27, 25, 0x06, 0},                              // F-1-69
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 21, 27, 25, 0x06, 0},                              // F-1-70
    {23, 32, "*** Address ***", 0x00, 4, 53, 25, 0x06, 0},                                                // F-1-71
    {23, 32, "*** Address ***", 0x00, 5, 53, 25, 0x06, 0},                                                // F-1-72
    {23, 26, "*** Proximity to Subject ***", 0x00, 6, 53, 25, 0x06, 0},                                   // F-1-73
    {23, 28, "*** Rent Survey Date ***", 0x00, 7, 53, 25, 0x06, 0},                                       // F-1-74
    {23, 28, "*** Number of Units ***", 0x00, 8, 57, 3, 0x06, 0},                                         // F-1-75
    {23, 25, "*** Number of Vacant Units ***", 0x00, 8, 64, 3, 0x06, 0},                                  // F-1-76
    {23, 31, "*** Year Built ***", 0x00, 8, 76, 2, 0x06, 0},                                              // F-1-77
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 9, 53, 25, 0x06, 0},                 // F-1-78
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 10, 53, 25, 0x06, 0},                // F-1-79
    {23, 17, "*** Description of Property and Conditions ***", 0x00, 11, 53, 25, 0x06, 0},                // F-1-80
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 13, 53, 6, 0x06, 0},                           // F-1-81
    {23, 28, "*** Size Square Feet ***", 0x05, 13, 60, 4, 0x06, 0},                                       // F-1-82
    {23, 30, "*** Monthly Rent ***", 0x05, 13, 65, 4, 0x06, 0},                                           // F-1-83
    {0, 0, "", 0x06, 13, 70, 4, 0x28, 0},                                                                 // F-1-84
    {0, 0, "", 0x06, 13, 75, 3, 0x08, 0},                                                                 // F-1-85
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 14, 53, 6, 0x06, 0},                           // F-1-86
    {23, 28, "*** Size Square Feet ***", 0x05, 14, 60, 4, 0x06, 0},                                       // F-1-87
    {23, 30, "*** Monthly Rent ***", 0x05, 14, 65, 4, 0x06, 0},                                           // F-1-88
    {0, 0, "", 0x06, 14, 70, 4, 0x28, 0},                                                                 // F-1-89
    {0, 0, "", 0x06, 14, 75, 3, 0x08, 0},                                                                 // F-1-90
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 15, 53, 6, 0x06, 0},                           // F-1-91
    {23, 28, "*** Size Square Feet ***", 0x05, 15, 60, 4, 0x06, 0},                                       // F-1-92
    {23, 30, "*** Monthly Rent ***", 0x05, 15, 65, 4, 0x06, 0},                                           // F-1-93
    {0, 0, "", 0x06, 15, 70, 4, 0x28, 0},                                                                 // F-1-94
    {0, 0, "", 0x06, 15, 75, 3, 0x08, 0},                                                                 // F-1-95
    {23, 22, "*** Total Rooms, Bedrooms, Baths ***", 0x00, 16, 53, 6, 0x06, 0},                           // F-1-96
    {23, 28, "*** Size Square Feet ***", 0x05, 16, 60, 4, 0x06, 0},                                       // F-1-97
    {23, 30, "*** Monthly Rent ***", 0x05, 16, 65, 4, 0x06, 0},                                           // F-1-98
    {0, 0, "", 0x06, 16, 70, 4, 0x28, 0},                                                                 // F-1-99
    {0, 0, "", 0x06, 16, 75, 3, 0x08, 0},                                                                 // F-1-100
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 17, 53, 25, 0x06, 0},  // F-1-101
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 18, 53, 25, 0x06, 0},  // F-1-102
    {23, 10, "*** Utilities, Furniture, and Amenities included in Rent ***", 0x00, 19, 53, 25, 0x06, 0},  // F-1-103
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 20, 53, 25, 0x06, 0},                              // F-1-104
    {23, 24, "*** Compare Comps to Subject ***", 0x00, 21, 53, 25, 0x06, 0},                              // F-1-105
};

}  // namespace form::data
