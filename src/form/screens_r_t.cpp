// Generated from the form screen listing; one record per line, in listing order.
#include "form/screen_data.h"

namespace form::data {

// Screen 24: R-1

// row, column, text, colour index
constexpr StaticText kTextsR1[8] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 27, "*** EXTRA PHOTO PAGES ***", 0},
    {4, 24, "1 Photo", 1},
    {5, 24, "2 Photos", 1},
    {4, 50, "3.5 x 5.0 inch photos", 1},
    {6, 24, "3 Photos", 1},
    {5, 50, "4.0 x 6.0 inch photos", 1},
    {7, 24, "Stationery", 1},
};

// row, column, kind, length
constexpr Divider kDividersR1[3] = {
    {8, 0, kDividerHorizontal, 79},
    {8, 26, kDividerVertical, 16},
    {8, 53, kDividerVertical, 16},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsR1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsR1[43] = {
    {2, 8, "Page Title:", 0x00, 2, 20, 50, 0x06, 0},  // R-1-1
    {4, 8, "Page Layout:", 0x08, 4, 21, 1, 0x06, 3},  // R-1-2
    {0, 0, "", 0x04, 5, 21, 1, 0x06, 0},              // R-1-3
    {0, 0, "", 0x04, 6, 21, 1, 0x06, 0},              // R-1-4
    {0, 0, "", 0x04, 7, 21, 1, 0x06, 0},              // R-1-5
    {4, 35, "Photo Size:", 0x08, 4, 47, 1, 0x06, 1},  // R-1-6
    {0, 0, "", 0x04, 5, 47, 1, 0x06, 0},              // R-1-7
    {9, 10, "Photo 1", 0x00, 10, 1, 24, 0x06, 0},     // R-1-8
    {9, 10, "Photo 1", 0x00, 11, 1, 24, 0x06, 0},     // R-1-9
    {9, 10, "Photo 1", 0x00, 13, 1, 24, 0x06, 0},     // R-1-10
    {9, 10, "Photo 1", 0x00, 14, 1, 24, 0x06, 0},     // R-1-11
    {9, 10, "Photo 1", 0x00, 15, 1, 24, 0x06, 0},     // R-1-12
    {9, 10, "Photo 1", 0x00, 16, 1, 24, 0x06, 0},     // R-1-13
    {9, 10, "Photo 1", 0x00, 17, 1, 24, 0x06, 0},     // R-1-14
    {9, 10, "Photo 1", 0x00, 18, 1, 24, 0x06, 0},     // R-1-15
    {9, 10, "Photo 1", 0x00, 19, 1, 24, 0x06, 0},     // R-1-16
    {9, 10, "Photo 1", 0x00, 20, 1, 24, 0x06, 0},     // R-1-17
    {9, 10, "Photo 1", 0x00, 21, 1, 24, 0x06, 0},     // R-1-18
    {9, 10, "Photo 1", 0x00, 22, 1, 24, 0x06, 0},     // R-1-19
    {9, 36, "Photo 2", 0x00, 10, 28, 24, 0x06, 0},    // R-1-20
    {9, 36, "Photo 2", 0x00, 11, 28, 24, 0x06, 0},    // R-1-21
    {9, 36, "Photo 2", 0x00, 13, 28, 24, 0x06, 0},    // R-1-22
    {9, 36, "Photo 2", 0x00, 14, 28, 24, 0x06, 0},    // R-1-23
    {9, 36, "Photo 2", 0x00, 15, 28, 24, 0x06, 0},    // R-1-24
    {9, 36, "Photo 2", 0x00, 16, 28, 24, 0x06, 0},    // R-1-25
    {9, 36, "Photo 2", 0x00, 17, 28, 24, 0x06, 0},    // R-1-26
    {9, 36, "Photo 2", 0x00, 18, 28, 24, 0x06, 0},    // R-1-27
    {9, 36, "Photo 2", 0x00, 19, 28, 24, 0x06, 0},    // R-1-28
    {9, 36, "Photo 2", 0x00, 20, 28, 24, 0x06, 0},    // R-1-29
    {9, 36, "Photo 2", 0x00, 21, 28, 24, 0x06, 0},    // R-1-30
    {9, 36, "Photo 2", 0x00, 22, 28, 24, 0x06, 0},    // R-1-31
    {9, 63, "Photo 3", 0x00, 10, 55, 24, 0x06, 0},    // R-1-32
    {9, 63, "Photo 3", 0x00, 11, 55, 24, 0x06, 0},    // R-1-33
    {9, 63, "Photo 3", 0x00, 13, 55, 24, 0x06, 0},    // R-1-34
    {9, 63, "Photo 3", 0x00, 14, 55, 24, 0x06, 0},    // R-1-35
    {9, 63, "Photo 3", 0x00, 15, 55, 24, 0x06, 0},    // R-1-36
    {9, 63, "Photo 3", 0x00, 16, 55, 24, 0x06, 0},    // R-1-37
    {9, 63, "Photo 3", 0x00, 17, 55, 24, 0x06, 0},    // R-1-38
    {9, 63, "Photo 3", 0x00, 18, 55, 24, 0x06, 0},    // R-1-39
    {9, 63, "Photo 3", 0x00, 19, 55, 24, 0x06, 0},    // R-1-40
    {9, 63, "Photo 3", 0x00, 20, 55, 24, 0x06, 0},    // R-1-41
    {9, 63, "Photo 3", 0x00, 21, 55, 24, 0x06, 0},    // R-1-42
    {9, 63, "Photo 3", 0x00, 22, 55, 24, 0x06, 0},    // R-1-43
};

// Screen 25: R-2

// row, column, text, colour index
constexpr StaticText kTextsR2[8] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 27, "*** EXTRA PHOTO PAGES ***", 0},
    {4, 24, "1 Photo", 1},
    {5, 24, "2 Photos", 1},
    {4, 50, "3.5 x 5.0 inch photos", 1},
    {6, 24, "3 Photos", 1},
    {5, 50, "4.0 x 6.0 inch photos", 1},
    {7, 24, "Stationery", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsR2[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsR2[43] = {
    {2, 8, "Page Title:", 0x00, 2, 20, 50, 0x06, 0},  // R-2-1
    {4, 8, "Page Layout:", 0x08, 4, 21, 1, 0x06, 3},  // R-2-2
    {0, 0, "", 0x04, 5, 21, 1, 0x06, 0},              // R-2-3
    {0, 0, "", 0x04, 6, 21, 1, 0x06, 0},              // R-2-4
    {0, 0, "", 0x04, 7, 21, 1, 0x06, 0},              // R-2-5
    {4, 35, "Photo Size:", 0x08, 4, 47, 1, 0x06, 1},  // R-2-6
    {0, 0, "", 0x04, 5, 47, 1, 0x06, 0},              // R-2-7
    {9, 10, "Photo 1", 0x00, 10, 1, 24, 0x06, 0},     // R-2-8
    {9, 10, "Photo 1", 0x00, 11, 1, 24, 0x06, 0},     // R-2-9
    {9, 10, "Photo 1", 0x00, 13, 1, 24, 0x06, 0},     // R-2-10
    {9, 10, "Photo 1", 0x00, 14, 1, 24, 0x06, 0},     // R-2-11
    {9, 10, "Photo 1", 0x00, 15, 1, 24, 0x06, 0},     // R-2-12
    {9, 10, "Photo 1", 0x00, 16, 1, 24, 0x06, 0},     // R-2-13
    {9, 10, "Photo 1", 0x00, 17, 1, 24, 0x06, 0},     // R-2-14
    {9, 10, "Photo 1", 0x00, 18, 1, 24, 0x06, 0},     // R-2-15
    {9, 10, "Photo 1", 0x00, 19, 1, 24, 0x06, 0},     // R-2-16
    {9, 10, "Photo 1", 0x00, 20, 1, 24, 0x06, 0},     // R-2-17
    {9, 10, "Photo 1", 0x00, 21, 1, 24, 0x06, 0},     // R-2-18
    {9, 10, "Photo 1", 0x00, 22, 1, 24, 0x06, 0},     // R-2-19
    {9, 36, "Photo 2", 0x00, 10, 28, 24, 0x06, 0},    // R-2-20
    {9, 36, "Photo 2", 0x00, 11, 28, 24, 0x06, 0},    // R-2-21
    {9, 36, "Photo 2", 0x00, 13, 28, 24, 0x06, 0},    // R-2-22
    {9, 36, "Photo 2", 0x00, 14, 28, 24, 0x06, 0},    // R-2-23
    {9, 36, "Photo 2", 0x00, 15, 28, 24, 0x06, 0},    // R-2-24
    {9, 36, "Photo 2", 0x00, 16, 28, 24, 0x06, 0},    // R-2-25
    {9, 36, "Photo 2", 0x00, 17, 28, 24, 0x06, 0},    // R-2-26
    {9, 36, "Photo 2", 0x00, 18, 28, 24, 0x06, 0},    // R-2-27
    {9, 36, "Photo 2", 0x00, 19, 28, 24, 0x06, 0},    // R-2-28
    {9, 36, "Photo 2", 0x00, 20, 28, 24, 0x06, 0},    // R-2-29
    {9, 36, "Photo 2", 0x00, 21, 28, 24, 0x06, 0},    // R-2-30
    {9, 36, "Photo 2", 0x00, 22, 28, 24, 0x06, 0},    // R-2-31
    {9, 63, "Photo 3", 0x00, 10, 55, 24, 0x06, 0},    // R-2-32
    {9, 63, "Photo 3", 0x00, 11, 55, 24, 0x06, 0},    // R-2-33
    {9, 63, "Photo 3", 0x00, 13, 55, 24, 0x06, 0},    // R-2-34
    {9, 63, "Photo 3", 0x00, 14, 55, 24, 0x06, 0},    // R-2-35
    {9, 63, "Photo 3", 0x00, 15, 55, 24, 0x06, 0},    // R-2-36
    {9, 63, "Photo 3", 0x00, 16, 55, 24, 0x06, 0},    // R-2-37
    {9, 63, "Photo 3", 0x00, 17, 55, 24, 0x06, 0},    // R-2-38
    {9, 63, "Photo 3", 0x00, 18, 55, 24, 0x06, 0},    // R-2-39
    {9, 63, "Photo 3", 0x00, 19, 55, 24, 0x06, 0},    // R-2-40
    {9, 63, "Photo 3", 0x00, 20, 55, 24, 0x06, 0},    // R-2-41
    {9, 63, "Photo 3", 0x00, 21, 55, 24, 0x06, 0},    // R-2-42
    {9, 63, "Photo 3", 0x00, 22, 55, 24, 0x06, 0},    // R-2-43
};

// Screen 26: R-3

// row, column, text, colour index
constexpr StaticText kTextsR3[8] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 27, "*** EXTRA PHOTO PAGES ***", 0},
    {4, 24, "1 Photo", 1},
    {5, 24, "2 Photos", 1},
    {4, 50, "3.5 x 5.0 inch photos", 1},
    {6, 24, "3 Photos", 1},
    {5, 50, "4.0 x 6.0 inch photos", 1},
    {7, 24, "Stationery", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsR3[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsR3[43] = {
    {2, 8, "Page Title:", 0x00, 2, 20, 50, 0x06, 0},  // R-3-1
    {4, 8, "Page Layout:", 0x08, 4, 21, 1, 0x06, 3},  // R-3-2
    {0, 0, "", 0x04, 5, 21, 1, 0x06, 0},              // R-3-3
    {0, 0, "", 0x04, 6, 21, 1, 0x06, 0},              // R-3-4
    {0, 0, "", 0x04, 7, 21, 1, 0x06, 0},              // R-3-5
    {4, 35, "Photo Size:", 0x08, 4, 47, 1, 0x06, 1},  // R-3-6
    {0, 0, "", 0x04, 5, 47, 1, 0x06, 0},              // R-3-7
    {9, 10, "Photo 1", 0x00, 10, 1, 24, 0x06, 0},     // R-3-8
    {9, 10, "Photo 1", 0x00, 11, 1, 24, 0x06, 0},     // R-3-9
    {9, 10, "Photo 1", 0x00, 13, 1, 24, 0x06, 0},     // R-3-10
    {9, 10, "Photo 1", 0x00, 14, 1, 24, 0x06, 0},     // R-3-11
    {9, 10, "Photo 1", 0x00, 15, 1, 24, 0x06, 0},     // R-3-12
    {9, 10, "Photo 1", 0x00, 16, 1, 24, 0x06, 0},     // R-3-13
    {9, 10, "Photo 1", 0x00, 17, 1, 24, 0x06, 0},     // R-3-14
    {9, 10, "Photo 1", 0x00, 18, 1, 24, 0x06, 0},     // R-3-15
    {9, 10, "Photo 1", 0x00, 19, 1, 24, 0x06, 0},     // R-3-16
    {9, 10, "Photo 1", 0x00, 20, 1, 24, 0x06, 0},     // R-3-17
    {9, 10, "Photo 1", 0x00, 21, 1, 24, 0x06, 0},     // R-3-18
    {9, 10, "Photo 1", 0x00, 22, 1, 24, 0x06, 0},     // R-3-19
    {9, 36, "Photo 2", 0x00, 10, 28, 24, 0x06, 0},    // R-3-20
    {9, 36, "Photo 2", 0x00, 11, 28, 24, 0x06, 0},    // R-3-21
    {9, 36, "Photo 2", 0x00, 13, 28, 24, 0x06, 0},    // R-3-22
    {9, 36, "Photo 2", 0x00, 14, 28, 24, 0x06, 0},    // R-3-23
    {9, 36, "Photo 2", 0x00, 15, 28, 24, 0x06, 0},    // R-3-24
    {9, 36, "Photo 2", 0x00, 16, 28, 24, 0x06, 0},    // R-3-25
    {9, 36, "Photo 2", 0x00, 17, 28, 24, 0x06, 0},    // R-3-26
    {9, 36, "Photo 2", 0x00, 18, 28, 24, 0x06, 0},    // R-3-27
    {9, 36, "Photo 2", 0x00, 19, 28, 24, 0x06, 0},    // R-3-28
    {9, 36, "Photo 2", 0x00, 20, 28, 24, 0x06, 0},    // R-3-29
    {9, 36, "Photo 2", 0x00, 21, 28, 24, 0x06, 0},    // R-3-30
    {9, 36, "Photo 2", 0x00, 22, 28, 24, 0x06, 0},    // R-3-31
    {9, 63, "Photo 3", 0x00, 10, 55, 24, 0x06, 0},    // R-3-32
    {9, 63, "Photo 3", 0x00, 11, 55, 24, 0x06, 0},    // R-3-33
    {9, 63, "Photo 3", 0x00, 13, 55, 24, 0x06, 0},    // R-3-34
    {9, 63, "Photo 3", 0x00, 14, 55, 24, 0x06, 0},    // R-3-35
    {9, 63, "Photo 3", 0x00, 15, 55, 24, 0x06, 0},    // R-3-36
    {9, 63, "Photo 3", 0x00, 16, 55, 24, 0x06, 0},    // R-3-37
    {9, 63, "Photo 3", 0x00, 17, 55, 24, 0x06, 0},    // R-3-38
    {9, 63, "Photo 3", 0x00, 18, 55, 24, 0x06, 0},    // R-3-39
    {9, 63, "Photo 3", 0x00, 19, 55, 24, 0x06, 0},    // R-3-40
    {9, 63, "Photo 3", 0x00, 20, 55, 24, 0x06, 0},    // R-3-41
    {9, 63, "Photo 3", 0x00, 21, 55, 24, 0x06, 0},    // R-3-42
    {9, 63, "Photo 3", 0x00, 22, 55, 24, 0x06, 0},    // R-3-43
};

// Screen 27: S-1

// row, column, text, colour index
constexpr StaticText kTextsS1[4] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 32, "*** OPTIONS ***", 0},
    {7, 2, "Cost Approach Options", 1},
    {23, 30, "F1 to Return to Menu", 1},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsS1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsS1[25] = {
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-1
    {8, 5, "Cost Approach Rounding:", 0x05, 8, 29, 6, 0x06, 0},                         // S-1-2
    {9, 5, "Age/Life Depreciation Method (y/n):", 0x01, 9, 41, 1, 0x06, 0},             // S-1-3
    {10, 5, "Calculate Functional % after Physical (y/n):", 0x01, 10, 50, 1, 0x06, 0},  // S-1-4
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-5
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-6
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-7
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-8
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-9
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-10
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-11
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-12
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-13
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-14
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-15
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-16
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-17
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-18
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-19
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-20
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-21
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-22
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-23
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-24
    {0, 0, "", 0x0B, 0, 0, 1, 0x06, 0},                                                 // S-1-25
};

// Screen 28: T-1

// row, column, text, colour index
constexpr StaticText kTextsT1[2] = {
    {0, 18, "Small Residential Income Property-FNMA 1025", 0},
    {1, 33, "*** Custom ***", 0},
};

// total, first row, first column, first part, first-line width,
// second row, continuation column, unused, continuation width
constexpr WrapLayout kWrapsT1[1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
};

// label row, label column, label, kind, value row, value column, width, format, aux
constexpr FieldRecord kFieldsT1[20] = {
    {3, 2, "", 0x0B, 3, 28, 50, 0x06, 0},    // T-1-1
    {4, 2, "", 0x0B, 4, 28, 50, 0x06, 0},    // T-1-2
    {5, 2, "", 0x0B, 5, 28, 50, 0x06, 0},    // T-1-3
    {6, 2, "", 0x0B, 6, 28, 50, 0x06, 0},    // T-1-4
    {7, 2, "", 0x0B, 7, 28, 50, 0x06, 0},    // T-1-5
    {8, 2, "", 0x0B, 8, 28, 50, 0x06, 0},    // T-1-6
    {9, 2, "", 0x0B, 9, 28, 50, 0x06, 0},    // T-1-7
    {10, 2, "", 0x0B, 10, 28, 50, 0x06, 0},  // T-1-8
    {11, 2, "", 0x0B, 11, 28, 50, 0x06, 0},  // T-1-9
    {12, 2, "", 0x0B, 12, 28, 50, 0x06, 0},  // T-1-10
    {13, 2, "", 0x0B, 13, 28, 50, 0x06, 0},  // T-1-11
    {14, 2, "", 0x0B, 14, 28, 50, 0x06, 0},  // T-1-12
    {15, 2, "", 0x0B, 15, 28, 50, 0x06, 0},  // T-1-13
    {16, 2, "", 0x0B, 16, 28, 50, 0x06, 0},  // T-1-14
    {17, 2, "", 0x0B, 17, 28, 50, 0x06, 0},  // T-1-15
    {18, 2, "", 0x0B, 18, 28, 50, 0x06, 0},  // T-1-16
    {19, 2, "", 0x0B, 19, 28, 50, 0x06, 0},  // T-1-17
    {20, 2, "", 0x0B, 20, 28, 50, 0x06, 0},  // T-1-18
    {21, 2, "", 0x0B, 21, 28, 50, 0x06, 0},  // T-1-19
    {22, 2, "", 0x0B, 22, 28, 50, 0x06, 0},  // T-1-20
};

}  // namespace form::data
