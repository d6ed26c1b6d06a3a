#pragma once
// Expansion of the plug-in entry list into task operations: the handle is dropped, texts become
// UTF-8 strings, and the status becomes the caller's `zuerr::Status*`.
//
//     ZUMIVRA_TASK_PARAMETERS Params  ->  "TaskArg<T1> zuArg, TaskArg<T2> zuArgx, "  (handle and status dropped)
//     ZUMIVRA_TASK_ARGUMENTS Params   ->  "entryArg(zuArg), entryArg(zuArgx), "
//
// Both end with a comma, so the status follows them: `name(ZUMIVRA_TASK_PARAMETERS Params zuerr::Status* status)`.

#include "zudynlib/facade.h"
#include "zumivraRedir/pluginTypes.h"

#define ZUMIVRA_TASK_PARAMETERS(handle, ...) ZUDYNLIB_EXPAND(ZUMIVRA_TASK_PARAMETER(zuArg, __VA_ARGS__))
#define ZUMIVRA_TASK_PARAMETER(arg, type, ...)                                                                         \
    __VA_OPT__(::zumivraRedir::TaskArg<type> arg, ZUMIVRA_TASK_PARAMETER_AGAIN ZUDYNLIB_PARENS(arg##x, __VA_ARGS__))
#define ZUMIVRA_TASK_PARAMETER_AGAIN() ZUMIVRA_TASK_PARAMETER

#define ZUMIVRA_TASK_ARGUMENTS(handle, ...) ZUDYNLIB_EXPAND(ZUMIVRA_TASK_ARGUMENT(zuArg, __VA_ARGS__))
#define ZUMIVRA_TASK_ARGUMENT(arg, type, ...)                                                                          \
    __VA_OPT__(::zumivraRedir::entryArg(arg), ZUMIVRA_TASK_ARGUMENT_AGAIN ZUDYNLIB_PARENS(arg##x, __VA_ARGS__))
#define ZUMIVRA_TASK_ARGUMENT_AGAIN() ZUMIVRA_TASK_ARGUMENT

// The families that have a task slot.
#define ZUMIVRA_HAS_SLOT_Lifecycle(...)
#define ZUMIVRA_HAS_SLOT_TimingSourceOp(...)
#define ZUMIVRA_HAS_SLOT_Commit(...) __VA_ARGS__
#define ZUMIVRA_HAS_SLOT_Creator(...) __VA_ARGS__
#define ZUMIVRA_HAS_SLOT_Plain(...) __VA_ARGS__
#define ZUMIVRA_HAS_SLOT_Attribute(...) __VA_ARGS__
#define ZUMIVRA_HAS_SLOT_Abort(...) __VA_ARGS__
#define ZUMIVRA_HAS_SLOT_Own(...) __VA_ARGS__

// A slot's declaration; `Tail` is "= 0" for the interface and "override" for the classes.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZUMIVRA_TASK_SLOT(Name, name, Result, Params, Family, Tail)                                                    \
    ZUMIVRA_HAS_SLOT_##Family(virtual Result name(ZUMIVRA_TASK_PARAMETERS Params zuerr::Status* status) Tail;)
// NOLINTEND(bugprone-macro-parentheses)
#define ZUMIVRA_TASK_SLOT_ABSTRACT(Name, name, Result, Params, Family)                                                 \
    ZUMIVRA_TASK_SLOT(Name, name, Result, Params, Family, = 0)
#define ZUMIVRA_TASK_SLOT_OVERRIDE(Name, name, Result, Params, Family)                                                 \
    ZUMIVRA_TASK_SLOT(Name, name, Result, Params, Family, override)
