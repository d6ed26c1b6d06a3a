#pragma once
// Lets the compiler check printf-style arguments. MinGW's printf family follows the GNU rules;
// clang, which the static analysis runs, knows them under the plain name.

#if defined(__clang__)
#define ZT_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ZT_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif
