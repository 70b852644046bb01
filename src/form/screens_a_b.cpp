// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 0: A-1

// row, column, text, colour index
constexpr StaticText kTextsA1[9] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 26, "**** LENDER INFORMATION ****", 0},
    {12, 14, "$", 1},
    {12, 72, "yrs.", 1},
    {13, 32, "Fee", 1},
    {13, 40, "Leasehold", 1},
    {13, 54, "Other", 1},
    {14, 28, "$", 1},
    {14, 70, "$", 1},
};

// row, column, kind, length
constexpr Divider kDividersA1[2] = {
    {9, 0, kDividerHorizontal, 79},
    {16, 0, kDividerHorizontal, 79},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsA1[4] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},            // 0
    {83, 5, 20, 83, 35, 6, 20, 96, 48},     // 1
    {83, 10, 21, 83, 35, 11, 21, 96, 48},   // 2
    {127, 20, 29, 31, 31, 21, 12, 96, 48},  // 3
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsA1[25] = {
    {2, 60, "File No.:", 0x00, 2, 70, 8, 0x06, 0},                       // A-1-1
    {3, 2, "Borrower:", 0x00, 3, 12, 50, 0x06, 0},                       // A-1-2
    {4, 2, "Census Tract:", 0x00, 4, 16, 8, 0x06, 0},                    // A-1-3
    {4, 27, "Map Reference:", 0x00, 4, 42, 13, 0x06, 0},                 // A-1-4
    {5, 2, "Property Address:", 0x00, 5, 20, 83, 0x06, 1},               // A-1-5
    {7, 2, "City:", 0x00, 7, 8, 31, 0x06, 0},                            // A-1-6
    {7, 42, "County:", 0x00, 7, 50, 19, 0x06, 0},                        // A-1-7
    {8, 2, "State:", 0x00, 8, 9, 16, 0x06, 0},                           // A-1-8
    {8, 28, "Zip Code:", 0x00, 8, 38, 10, 0x06, 0},                      // A-1-9
    {10, 2, "Legal Description:", 0x00, 10, 21, 83, 0x06, 2},            // A-1-10
    {12, 2, "Sale Price:", 0x05, 12, 16, 13, 0x06, 0},                   // A-1-11
    {12, 32, "Date Of Sale:", 0x00, 12, 46, 8, 0x06, 0},                 // A-1-12
    {12, 57, "Loan Term:", 0x00, 12, 68, 3, 0x06, 0},                    // A-1-13
    {13, 2, "Property Rights Appraised:", 0x02, 13, 30, 1, 0x06, 2},     // A-1-14
    {0, 0, "", 0x04, 13, 38, 1, 0x06, 0},                                // A-1-15
    {0, 0, "", 0x04, 13, 52, 1, 0x06, 0},                                // A-1-16
    {13, 2, "Property Rights Appraised:", 0x00, 13, 60, 6, 0x06, 0},     // A-1-17
    {14, 2, "Actual Real Estate Taxes:", 0x05, 14, 29, 10, 0x26, 0},     // A-1-18
    {14, 41, "Loan Charges Paid By Seller:", 0x05, 14, 71, 7, 0x26, 0},  // A-1-19
    {15, 2, "Other Sales Concessions:", 0x00, 15, 27, 24, 0x06, 0},      // A-1-20
    {17, 2, "Lender/Client:", 0x00, 17, 17, 37, 0x06, 0},                // A-1-21
    {18, 2, "Address:", 0x00, 18, 11, 43, 0x06, 0},                      // A-1-22
    {19, 2, "Occupant:", 0x00, 19, 12, 18, 0x06, 0},                     // A-1-23
    {19, 35, "Appraiser:", 0x00, 19, 46, 18, 0x06, 0},                   // A-1-24
    {20, 2, "Instructions to Appraiser:", 0x00, 20, 29, 127, 0x06, 3},   // A-1-25
};

// Screen 1: B-1

// row, column, text, colour index
constexpr StaticText kTextsB1[54] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 29, "**** NEIGHBORHOOD ****", 0},
    {2, 18, "Urban", 1},
    {2, 33, "Suburban", 1},
    {2, 50, "Rural", 1},
    {3, 18, "Over 75%", 1},
    {3, 33, "25% to 75%", 1},
    {3, 50, "Under 25%", 1},
    {5, 2, "Present Land Use:", 0},
    {5, 67, "Total=", 1},
    {5, 77, "%", 1},
    {6, 8, "%", 1},
    {6, 27, "%", 1},
    {6, 44, "%", 1},
    {7, 8, "%", 1},
    {7, 27, "%", 1},
    {7, 44, "%", 1},
    {7, 61, "%", 1},
    {9, 32, "Not Likely", 1},
    {9, 47, "Likely(*)", 1},
    {9, 61, "Taking Place(*)", 1},
    {11, 32, "Increasing", 1},
    {11, 47, "Stable", 1},
    {11, 61, "Declining", 1},
    {12, 32, "In Balance", 1},
    {12, 47, "Shortage", 1},
    {12, 61, "Oversupply", 1},
    {13, 32, "Owner", 1},
    {13, 47, "Tenant", 1},
    {13, 62, "%", 1},
    {15, 29, "$", 1},
    {15, 38, "to", 1},
    {15, 41, "$", 1},
    {15, 70, "$", 1},
    {16, 34, "yrs", 1},
    {16, 38, "to", 1},
    {16, 46, "yrs", 1},
    {16, 75, "yrs", 1},
    {18, 2, "Typical multifamily bldg.", 0},
    {19, 36, "yrs", 1},
    {20, 18, "$", 1},
    {20, 25, "to", 1},
    {20, 28, "$", 1},
    {20, 41, "Increasing", 1},
    {20, 56, "Stable", 1},
    {20, 67, "Declining", 1},
    {21, 37, "%", 1},
    {21, 41, "Decreasing", 1},
    {21, 56, "Stable", 1},
    {21, 67, "Increasing", 1},
    {22, 21, "No", 1},
    {22, 30, "Yes", 1},
    {22, 41, "Not Likely", 1},
    {22, 56, "Likely", 1},
};

// row, column, kind, length
constexpr Divider kDividersB1[2] = {
    {4, 0, kDividerHorizontal, 79},
    {8, 0, kDividerHorizontal, 79},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsB1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsB1[53] = {
    {2, 2, "Location:", 0x02, 2, 16, 1, 0x06, 2},                          // B-1-1
    {0, 0, "", 0x04, 2, 31, 1, 0x06, 0},                                   // B-1-2
    {0, 0, "", 0x04, 2, 48, 1, 0x06, 0},                                   // B-1-3
    {3, 2, "Built Up:", 0x02, 3, 16, 1, 0x06, 2},                          // B-1-4
    {0, 0, "", 0x04, 3, 31, 1, 0x06, 0},                                   // B-1-5
    {0, 0, "", 0x04, 3, 48, 1, 0x06, 0},                                   // B-1-6
    {6, 10, "Condominiums", 0x05, 6, 5, 3, 0x06, 0},                       // B-1-7
    {6, 29, "1-Family", 0x05, 6, 24, 3, 0x06, 0},                          // B-1-8
    {6, 46, "2-4 Family", 0x05, 6, 41, 3, 0x06, 0},                        // B-1-9
    {7, 10, "Apartments", 0x05, 7, 5, 3, 0x06, 0},                         // B-1-10
    {7, 29, "Commercial", 0x05, 7, 24, 3, 0x06, 0},                        // B-1-11
    {7, 46, "Vacant", 0x05, 7, 41, 3, 0x06, 0},                            // B-1-12
    {7, 63, "Other", 0x05, 7, 58, 3, 0x06, 0},                             // B-1-13
    {7, 63, "Other", 0x00, 7, 69, 8, 0x06, 0},                             // B-1-14
    {9, 2, "Change In Present Land Use:", 0x02, 9, 30, 1, 0x06, 2},        // B-1-15
    {0, 0, "", 0x04, 9, 45, 1, 0x06, 0},                                   // B-1-16
    {0, 0, "", 0x04, 9, 59, 1, 0x06, 0},                                   // B-1-17
    {10, 30, "*=From:", 0x00, 10, 38, 14, 0x06, 0},                        // B-1-18
    {10, 53, "to", 0x00, 10, 56, 14, 0x06, 0},                             // B-1-19
    {11, 2, "Property Values:", 0x02, 11, 30, 1, 0x06, 2},                 // B-1-20
    {0, 0, "", 0x04, 11, 45, 1, 0x06, 0},                                  // B-1-21
    {0, 0, "", 0x04, 11, 59, 1, 0x06, 0},                                  // B-1-22
    {12, 2, "Housing demand/supply:", 0x02, 12, 30, 1, 0x06, 2},           // B-1-23
    {0, 0, "", 0x04, 12, 45, 1, 0x06, 0},                                  // B-1-24
    {0, 0, "", 0x04, 12, 59, 1, 0x06, 0},                                  // B-1-25
    {13, 2, "Predominant Occupancy:", 0x02, 13, 30, 1, 0x06, 1},           // B-1-26
    {0, 0, "", 0x04, 13, 45, 1, 0x06, 0},                                  // B-1-27
    {13, 64, "Vacant", 0x05, 13, 59, 3, 0x06, 0},                          // B-1-28
    {15, 2, "Single Family Price Range:", 0x05, 15, 30, 5, 0x06, 0},       // B-1-29
    {15, 2, "Single Family Price Range:", 0x05, 15, 42, 7, 0x06, 0},       // B-1-30
    {15, 51, "Predominant Value:", 0x05, 15, 71, 7, 0x06, 0},              // B-1-31
    {16, 24, "Age:", 0x05, 16, 30, 3, 0x06, 0},                            // B-1-32
    {16, 24, "Age:", 0x05, 16, 42, 3, 0x06, 0},                            // B-1-33
    {16, 51, "Predominant:", 0x05, 16, 71, 3, 0x06, 0},                    // B-1-34
    {18, 28, "Type:", 0x00, 18, 34, 8, 0x06, 0},                           // B-1-35
    {18, 43, "No. Stories:", 0x00, 18, 56, 4, 0x06, 0},                    // B-1-36
    {18, 61, "No. Units:", 0x00, 18, 72, 6, 0x06, 0},                      // B-1-37
    {19, 28, "Age", 0x00, 19, 32, 3, 0x06, 0},                             // B-1-38
    {19, 44, "Condition:", 0x00, 19, 55, 22, 0x06, 0},                     // B-1-39
    {20, 2, "Typical Rents:", 0x05, 20, 19, 5, 0x06, 0},                   // B-1-40
    {20, 2, "Typical Rents:", 0x05, 20, 29, 5, 0x06, 0},                   // B-1-41
    {20, 2, "Typical Rents:", 0x02, 20, 39, 1, 0x06, 2},                   // B-1-42
    {0, 0, "", 0x04, 20, 54, 1, 0x06, 0},                                  // B-1-43
    {0, 0, "", 0x04, 20, 65, 1, 0x06, 0},                                  // B-1-44
    {21, 2, "Est. neighborhood apt. vacancy:", 0x05, 21, 34, 3, 0x06, 0},  // B-1-45
    {21, 2, "Est. neighborhood apt. vacancy:", 0x02, 21, 39, 1, 0x06, 2},  // B-1-46
    {0, 0, "", 0x04, 21, 54, 1, 0x06, 0},                                  // B-1-47
    {0, 0, "", 0x04, 21, 65, 1, 0x06, 0},                                  // B-1-48
    {22, 2, "Rent Controls:", 0x02, 22, 19, 1, 0x06, 1},                   // B-1-49
    {0, 0, "", 0x04, 22, 28, 1, 0x06, 0},                                  // B-1-50
    {22, 2, "Rent Controls:", 0x02, 22, 39, 1, 0x06, 1},                   // B-1-51
    {0, 0, "", 0x04, 22, 54, 1, 0x06, 0},                                  // B-1-52
    {0, 0, "", 0x06, 5, 74, 3, 0x08, 0},                                   // B-1-53
};

// Screen 2: B-2

// row, column, text, colour index
constexpr StaticText kTextsB2[12] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 29, "**** NEIGHBORHOOD ****", 0},
    {3, 51, "G", 1},
    {3, 55, "A", 1},
    {3, 59, "F", 1},
    {3, 63, "P", 1},
    {4, 51, "1", 1},
    {4, 55, "2", 1},
    {4, 59, "3", 1},
    {4, 63, "4", 1},
    {17, 35, "Distance", 1},
    {17, 47, "Access or Convenience", 1},
};

// row, column, kind, length
constexpr Divider kDividersB2[1] = {
    {16, 9, kDividerHorizontal, 61},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsB2[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsB2[61] = {
    {6, 12, "Adequacy Of Shopping:", 0x03, 6, 51, 15, 0x06, 3},                 // B-2-1
    {0, 0, "", 0x04, 6, 55, 1, 0x06, 0},                                        // B-2-2
    {0, 0, "", 0x04, 6, 59, 1, 0x06, 0},                                        // B-2-3
    {0, 0, "", 0x04, 6, 63, 1, 0x06, 0},                                        // B-2-4
    {7, 12, "Adequacy of Utilities:", 0x03, 7, 51, 15, 0x06, 3},                // B-2-5
    {0, 0, "", 0x04, 7, 55, 1, 0x06, 0},                                        // B-2-6
    {0, 0, "", 0x04, 7, 59, 1, 0x06, 0},                                        // B-2-7
    {0, 0, "", 0x04, 7, 63, 1, 0x06, 0},                                        // B-2-8
    {8, 12, "Employment Opportunities:", 0x03, 8, 51, 15, 0x06, 3},             // B-2-9
    {0, 0, "", 0x04, 8, 55, 1, 0x06, 0},                                        // B-2-10
    {0, 0, "", 0x04, 8, 59, 1, 0x06, 0},                                        // B-2-11
    {0, 0, "", 0x04, 8, 63, 1, 0x06, 0},                                        // B-2-12
    {9, 12, "Police and Fire Protection:", 0x03, 9, 51, 15, 0x06, 3},           // B-2-13
    {0, 0, "", 0x04, 9, 55, 1, 0x06, 0},                                        // B-2-14
    {0, 0, "", 0x04, 9, 59, 1, 0x06, 0},                                        // B-2-15
    {0, 0, "", 0x04, 9, 63, 1, 0x06, 0},                                        // B-2-16
    {10, 12, "Recreational Facilities:", 0x03, 10, 51, 15, 0x06, 3},            // B-2-17
    {0, 0, "", 0x04, 10, 55, 1, 0x06, 0},                                       // B-2-18
    {0, 0, "", 0x04, 10, 59, 1, 0x06, 0},                                       // B-2-19
    {0, 0, "", 0x04, 10, 63, 1, 0x06, 0},                                       // B-2-20
    {11, 12, "Property Compatibility:", 0x03, 11, 51, 15, 0x06, 3},             // B-2-21
    {0, 0, "", 0x04, 11, 55, 1, 0x06, 0},                                       // B-2-22
    {0, 0, "", 0x04, 11, 59, 1, 0x06, 0},                                       // B-2-23
    {0, 0, "", 0x04, 11, 63, 1, 0x06, 0},                                       // B-2-24
    {12, 12, "Protection From Detrimental Cond.:", 0x03, 12, 51, 15, 0x06, 3},  // B-2-25
    {0, 0, "", 0x04, 12, 55, 1, 0x06, 0},                                       // B-2-26
    {0, 0, "", 0x04, 12, 59, 1, 0x06, 0},                                       // B-2-27
    {0, 0, "", 0x04, 12, 63, 1, 0x06, 0},                                       // B-2-28
    {13, 12, "General Appearance Of Properties:", 0x03, 13, 51, 15, 0x06, 3},   // B-2-29
    {0, 0, "", 0x04, 13, 55, 1, 0x06, 0},                                       // B-2-30
    {0, 0, "", 0x04, 13, 59, 1, 0x06, 0},                                       // B-2-31
    {0, 0, "", 0x04, 13, 63, 1, 0x06, 0},                                       // B-2-32
    {14, 12, "Appeal To Market:", 0x03, 14, 51, 15, 0x06, 3},                   // B-2-33
    {0, 0, "", 0x04, 14, 55, 1, 0x06, 0},                                       // B-2-34
    {0, 0, "", 0x04, 14, 59, 1, 0x06, 0},                                       // B-2-35
    {0, 0, "", 0x04, 14, 63, 1, 0x06, 0},                                       // B-2-36
    {18, 12, "Public Transportation:", 0x00, 18, 35, 8, 0x06, 0},               // B-2-37
    {18, 12, "Public Transportation:", 0x03, 18, 51, 15, 0x06, 3},              // B-2-38
    {0, 0, "", 0x04, 18, 55, 1, 0x06, 0},                                       // B-2-39
    {0, 0, "", 0x04, 18, 59, 1, 0x06, 0},                                       // B-2-40
    {0, 0, "", 0x04, 18, 63, 1, 0x06, 0},                                       // B-2-41
    {19, 12, "Employment Centers:", 0x00, 19, 35, 8, 0x06, 0},                  // B-2-42
    {19, 12, "Employment Centers:", 0x03, 19, 51, 15, 0x06, 3},                 // B-2-43
    {0, 0, "", 0x04, 19, 55, 1, 0x06, 0},                                       // B-2-44
    {0, 0, "", 0x04, 19, 59, 1, 0x06, 0},                                       // B-2-45
    {0, 0, "", 0x04, 19, 63, 1, 0x06, 0},                                       // B-2-46
    {20, 12, "Shopping Facilities:", 0x00, 20, 35, 8, 0x06, 0},                 // B-2-47
    {20, 12, "Shopping Facilities:", 0x03, 20, 51, 15, 0x06, 3},                // B-2-48
    {0, 0, "", 0x04, 20, 55, 1, 0x06, 0},                                       // B-2-49
    {0, 0, "", 0x04, 20, 59, 1, 0x06, 0},                                       // B-2-50
    {0, 0, "", 0x04, 20, 63, 1, 0x06, 0},                                       // B-2-51
    {21, 12, "Grammar Schools:", 0x00, 21, 35, 8, 0x06, 0},                     // B-2-52
    {21, 12, "Grammar Schools:", 0x03, 21, 51, 15, 0x06, 3},                    // B-2-53
    {0, 0, "", 0x04, 21, 55, 1, 0x06, 0},                                       // B-2-54
    {0, 0, "", 0x04, 21, 59, 1, 0x06, 0},                                       // B-2-55
    {0, 0, "", 0x04, 21, 63, 1, 0x06, 0},                                       // B-2-56
    {22, 12, "Freeway Access:", 0x00, 22, 35, 8, 0x06, 0},                      // B-2-57
    {22, 12, "Freeway Access:", 0x03, 22, 51, 15, 0x06, 3},                     // B-2-58
    {0, 0, "", 0x04, 22, 55, 1, 0x06, 0},                                       // B-2-59
    {0, 0, "", 0x04, 22, 59, 1, 0x06, 0},                                       // B-2-60
    {0, 0, "", 0x04, 22, 63, 1, 0x06, 0},                                       // B-2-61
};

// Screen 3: B-3

// row, column, text, colour index
constexpr StaticText kTextsB3[2] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 29, "**** NEIGHBORHOOD ****", 0},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsB3[2] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // 0
    {309, 5, 42, 21, 21, 6, 15, 96, 48},  // 1
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsB3[1] = {
    {5, 9, "Factors affecting marketability:", 0x00, 5, 42, 309, 0x06, 1},  // B-3-1
};

}  // namespace form::data
