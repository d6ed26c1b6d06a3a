/*
 * Gives functions C linkage and marks them DLL exports or imports.
 */
#ifndef ZUOTAI_TT_MBCS_EXPORT_H
#define ZUOTAI_TT_MBCS_EXPORT_H

#ifdef ZT_BUILDING_DLL
#define ZT_API __declspec(dllexport)
#else
/* Clients get this by leaving ZT_BUILDING_DLL undefined. */
#define ZT_API __declspec(dllimport)
#endif

#ifdef __cplusplus
#define ZT_EXTERN_C extern "C"
#else
#define ZT_EXTERN_C
#endif

#define KEX_EXPORT ZT_EXTERN_C ZT_API

#endif
