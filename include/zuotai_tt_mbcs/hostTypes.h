#ifndef ZUOTAI_TT_MBCS_HOST_TYPES_H
#define ZUOTAI_TT_MBCS_HOST_TYPES_H

#include <stdint.h>

/* The host's data as the exports receive it. Blocks belong to the host's memory manager; a handle
   is a pointer to the block's master pointer, so read the block again after anything that may
   resize it. */

/* A text: a 32-bit byte count, then the bytes (no terminator), in the system code page unless an
   export says otherwise. A null handle, or a null block, is the empty text. */
typedef struct OtStringBlock {
    int32_t length;
    /* followed by `length` bytes */
} OtStringBlock;
typedef OtStringBlock** OtString;

/* An array of texts: a 32-bit count, 4 bytes of alignment, then `count` text handles (each may
   be null). */
typedef struct OtStringArrayBlock {
    int32_t count;
    int32_t alignment;
    /* followed by `count` OtString values */
} OtStringArrayBlock;
typedef OtStringArrayBlock** OtStringArray;

/* A host waveform and an array of host waveforms, reached only through the host's own tables. */
typedef struct OtWaveform OtWaveform;
typedef struct OtWaves OtWaves;

/* A point in time: a signed 128-bit count of 2^-64 seconds, t1 least significant (seconds t4:t3,
   fraction t2:t1). */
typedef struct OtAbsoluteTime {
    uint32_t t1;
    uint32_t t2;
    uint32_t t3;
    int32_t t4;
} OtAbsoluteTime;

/* A host numeric array: its 32-bit dimension sizes, then the elements, which start at offset 4, or
   at 8 for doubles and for every two-dimensional array. The export says the element type. */
typedef struct OtArrayBlock OtArrayBlock;
typedef OtArrayBlock** OtArray;

/* A path of the host's, made and destroyed by the host alone. */
typedef struct OtPathRecord OtPathRecord;
typedef OtPathRecord* OtPath;

#endif
