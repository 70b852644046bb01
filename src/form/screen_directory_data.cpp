// Generated from the form screen listing; one record per line, in listing order.
#include <array>

#include "form/screen_data.h"
#include "form/screen_directory_data.h"

namespace form::data {

// section, static texts, field table, frame, dividers, extra frames, wrap layouts
constinit const std::array<ScreenEntry, kScreenCount> kScreens = {{
    {'A', kTextsA1, 0, {1, 0, 23, 79}, kDividersA1, {}, kWrapsA1},              // 0: A-1
    {'B', kTextsB1, 1, {1, 0, 23, 79}, kDividersB1, {}, kWrapsB1},              // 1: B-1
    {'B', kTextsB2, 2, {2, 9, 23, 70}, kDividersB2, {}, kWrapsB2},              // 2: B-2
    {'B', kTextsB3, 3, {3, 6, 13, 73}, {}, {}, kWrapsB3},                       // 3: B-3
    {'C', kTextsC1, 4, {2, 0, 23, 79}, kDividersC1, kExtraFramesC1, kWrapsC1},  // 4: C-1
    {'C', kTextsC2, 5, {3, 0, 23, 79}, kDividersC2, {}, kWrapsC2},              // 5: C-2
    {'D', kTextsD1, 6, {2, 0, 23, 79}, kDividersD1, {}, kWrapsD1},              // 6: D-1
    {'D', kTextsD2, 7, {3, 2, 23, 77}, kDividersD2, {}, kWrapsD2},              // 7: D-2
    {'D', kTextsD3, 8, {2, 8, 23, 70}, kDividersD3, {}, kWrapsD3},              // 8: D-3
    {'E', kTextsE1, 9, {1, 0, 23, 79}, {}, {}, kWrapsE1},                       // 9: E-1
    {'F', kTextsF1, 10, {2, 0, 22, 78}, kDividersF1, {}, kWrapsF1},             // 10: F-1
    {'G', kTextsG1, 11, {3, 2, 23, 77}, kDividersG1, {}, kWrapsG1},             // 11: G-1
    {'G', kTextsG2, 12, {3, 0, 19, 79}, kDividersG2, {}, kWrapsG2},             // 12: G-2
    {'H', kTextsH1, 13, {2, 0, 18, 79}, kDividersH1, {}, kWrapsH1},             // 13: H-1
    {'I', kTextsH1, 13, {2, 0, 18, 79}, kDividersH1, {}, kWrapsH1},             // 14: I-1
    {'J', kTextsH1, 13, {2, 0, 18, 79}, kDividersH1, {}, kWrapsH1},             // 15: J-1
    {'K', kTextsH1, 13, {2, 0, 18, 79}, kDividersH1, {}, kWrapsH1},             // 16: K-1
    {'L', kTextsL1, 14, {2, 6, 17, 72}, kDividersL1, {}, kWrapsL1},             // 17: L-1
    {'M', kTextsM1, 15, {2, 0, 23, 79}, {}, {}, kWrapsM1},                      // 18: M-1
    {'O', kTextsO1, 16, {2, 3, 23, 76}, kDividersO1, {}, kWrapsO1},             // 19: O-1
    {'O', kTextsO2, 17, {3, 3, 17, 76}, {}, {}, kWrapsO2},                      // 20: O-2
    {'N', kTextsN1, 18, {1, 0, 23, 79}, kDividersN1, {}, kWrapsN1},             // 21: N-1
    {'P', kTextsP1, 19, {1, 0, 23, 79}, {}, {}, kWrapsP1},                      // 22: P-1
    {'Q', kTextsQ1, 20, {2, 0, 23, 79}, kDividersQ1, {}, kWrapsQ1},             // 23: Q-1
    {'R', kTextsR1, 21, {1, 0, 23, 79}, kDividersR1, {}, kWrapsR1},             // 24: R-1
    {'R', kTextsR2, 22, {1, 0, 23, 79}, kDividersR1, {}, kWrapsR2},             // 25: R-2
    {'R', kTextsR3, 23, {1, 0, 23, 79}, kDividersR1, {}, kWrapsR3},             // 26: R-3
    {'S', kTextsS1, 24, {2, 0, 23, 79}, {}, {}, kWrapsS1},                      // 27: S-1
    {'T', kTextsT1, 25, {2, 0, 23, 79}, {}, {}, kWrapsT1},                      // 28: T-1
}};

// Table order: the order of the fields in the report file.
constinit const std::array<std::span<const FieldRecord>, kTableCount> kFieldTables = {{
    kFieldsA1,  // 0: 25 fields
    kFieldsB1,  // 1: 53 fields
    kFieldsB2,  // 2: 61 fields
    kFieldsB3,  // 3: 1 fields
    kFieldsC1,  // 4: 31 fields
    kFieldsC2,  // 5: 8 fields
    kFieldsD1,  // 6: 38 fields
    kFieldsD2,  // 7: 20 fields
    kFieldsD3,  // 8: 41 fields
    kFieldsE1,  // 9: 42 fields
    kFieldsF1,  // 10: 105 fields
    kFieldsG1,  // 11: 71 fields
    kFieldsG2,  // 12: 9 fields
    kFieldsH1,  // 13: 132 fields
    kFieldsL1,  // 14: 30 fields
    kFieldsM1,  // 15: 34 fields
    kFieldsO1,  // 16: 11 fields
    kFieldsO2,  // 17: 10 fields
    kFieldsN1,  // 18: 123 fields
    kFieldsP1,  // 19: 35 fields
    kFieldsQ1,  // 20: 17 fields
    kFieldsR1,  // 21: 43 fields
    kFieldsR2,  // 22: 43 fields
    kFieldsR3,  // 23: 43 fields
    kFieldsS1,  // 24: 25 fields
    kFieldsT1,  // 25: 20 fields
}};

}  // namespace form::data
