#pragma once
// clang-format off
// Numbered parameters for the argument kinds of a row: SP_PARAMS(I32, F64) is `I32 a1, F64 a2`
// and SP_ARGS(I32, F64) is `a1, a2`. Rows have up to 18 kinds before the status.
#define SP_CAT_(a, b) a##b
#define SP_CAT(a, b) SP_CAT_(a, b)
#define SP_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, n, ...) n
#define SP_COUNT(...) SP_COUNT_(__VA_ARGS__, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define SP_PARAMS(...) SP_CAT(SP_P, SP_COUNT(__VA_ARGS__))(__VA_ARGS__)
#define SP_ARGS(...) SP_CAT(SP_A, SP_COUNT(__VA_ARGS__))
#define SP_P1(t1) t1 a1
#define SP_P2(t1, t2) t1 a1, t2 a2
#define SP_P3(t1, t2, t3) t1 a1, t2 a2, t3 a3
#define SP_P4(t1, t2, t3, t4) t1 a1, t2 a2, t3 a3, t4 a4
#define SP_P5(t1, t2, t3, t4, t5) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5
#define SP_P6(t1, t2, t3, t4, t5, t6) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6
#define SP_P7(t1, t2, t3, t4, t5, t6, t7) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7
#define SP_P8(t1, t2, t3, t4, t5, t6, t7, t8) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8
#define SP_P9(t1, t2, t3, t4, t5, t6, t7, t8, t9) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9
#define SP_P10(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10
#define SP_P11(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11
#define SP_P12(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12
#define SP_P13(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13
#define SP_P14(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13, t14 a14
#define SP_P15(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13, t14 a14, t15 a15
#define SP_P16(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13, t14 a14, t15 a15, t16 a16
#define SP_P17(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13, t14 a14, t15 a15, t16 a16, t17 a17
#define SP_P18(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17, t18) t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11, t12 a12, t13 a13, t14 a14, t15 a15, t16 a16, t17 a17, t18 a18
#define SP_A1 a1
#define SP_A2 a1, a2
#define SP_A3 a1, a2, a3
#define SP_A4 a1, a2, a3, a4
#define SP_A5 a1, a2, a3, a4, a5
#define SP_A6 a1, a2, a3, a4, a5, a6
#define SP_A7 a1, a2, a3, a4, a5, a6, a7
#define SP_A8 a1, a2, a3, a4, a5, a6, a7, a8
#define SP_A9 a1, a2, a3, a4, a5, a6, a7, a8, a9
#define SP_A10 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10
#define SP_A11 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11
#define SP_A12 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12
#define SP_A13 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13
#define SP_A14 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14
#define SP_A15 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15
#define SP_A16 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16
#define SP_A17 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17
#define SP_A18 a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18
// clang-format on
