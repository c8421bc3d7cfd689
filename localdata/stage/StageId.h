// Stage identifiers: quick-mode stages are city index x 100 + difficulty 1..3, competition stages
// 901..907; the value names are the keys of stage definitions and progress records.
#pragma once

namespace Zorvik::Stage {

enum class StageId : int {
    NONE = 0,
    STG001 = 1,
    STG002 = 2,
    STG003 = 3,
    STG101 = 101,
    STG102 = 102,
    STG103 = 103,
    STG201 = 201,
    STG202 = 202,
    STG203 = 203,
    STG301 = 301,
    STG302 = 302,
    STG303 = 303,
    STG401 = 401,
    STG402 = 402,
    STG403 = 403,
    STG501 = 501,
    STG502 = 502,
    STG503 = 503,
    STG601 = 601,
    STG602 = 602,
    STG603 = 603,
    STG901 = 901,
    STG902 = 902,
    STG903 = 903,
    STG904 = 904,
    STG905 = 905,
    STG906 = 906,
    STG907 = 907,
    STG1001 = 1001,
};

}  // namespace Zorvik::Stage
