/*
 * Pairs error numbers with the symbolic text that goes into reports, as compile-time values that
 * several sources can include without a separate definition. An ErrorCode lists its number first
 * and its symbol second. The number alone does not identify an entry, since -200429 and -200604
 * each appear twice under different symbols, and code that compares numbers sees each pair as one
 * error. The last two values are bare integers, meant for comparison with what other libraries
 * return.
 */
#pragma once
// The codes the library raises itself, each with the symbolic constant that its reports carry.

#include "zuerr/Status.h"

namespace zuerr {

// Platform errors.
inline constexpr ErrorCode kErrorBadSelector{-50003, "zupalerr_badSelector"};
// A platform code, distinct from the driver's kErrorNullPointer (-200604); a test for one does not
// catch the other.
inline constexpr ErrorCode kErrorBadPointer{-50004, "zupalerr_badPointer"};
inline constexpr ErrorCode kErrorBadDataSize{-50005, "zupalerr_badDataSize"};
inline constexpr ErrorCode kErrorBadCount{-50008, "zupalerr_badCount"};
inline constexpr ErrorCode kErrorSoftwareFault{-50150, "zupalerr_softwareFault"};
inline constexpr ErrorCode kErrorCalculationOverflow{-50175, "zupalerr_calculationOverflow"};
inline constexpr ErrorCode kErrorHandleNotSized{-50352, "zupalerr_handleNotSized"};
// The symbol ends in "Failed" though the C++ name does not, so search reports for the quoted text
// rather than for the identifier.
inline constexpr ErrorCode kErrorAbortRegistration{-50405, "zupalerr_abortRegistrationFailed"};

// Library errors.
inline constexpr ErrorCode kErrorMemoryFull{-52000, "zuapalerr_memoryFull"};
// This group's prefix, zuapalerr_, differs from the platform group's zupalerr_ by one letter. The
// numbers separate them more plainly: -52000 to -52027 here, -50003 to -50405 above.
inline constexpr ErrorCode kErrorFeatureUnsupported{-52002, "zuapalerr_featureUnsupported"};
inline constexpr ErrorCode kErrorInvalidParameter{-52005, "zuapalerr_invalidParameter"};
inline constexpr ErrorCode kErrorResourceNotFound{-52006, "zuapalerr_resourceNotFound"};
inline constexpr ErrorCode kErrorOsFault{-52008, "zuapalerr_osFault"};
inline constexpr ErrorCode kErrorBufferTooSmall{-52019, "zuapalerr_bufferTooSmall"};
// Carries the short symbol "err" where the rest of the group has a zuapalerr_ name, so a search of
// reports by that prefix does not find it.
inline constexpr ErrorCode kErrorInvalidEncoding{-52027, "err"};

// Driver errors of names and lists. Raised through PlatformStatus only, whose reports carry no constant.
inline constexpr ErrorCode kErrorEmptyName{-200467, "nZUMSTS::kErrorEmptyName"};
inline constexpr ErrorCode kErrorInvalidCharInName{-200552, "nZUMSTS::kErrorInvalidCharInName"};
inline constexpr ErrorCode kErrorNameStartsWithSpace{-200553, "nZUMSTS::kErrorNameStartsWithSpace"};
inline constexpr ErrorCode kErrorNameEndsWithSpace{-200554, "nZUMSTS::kErrorNameEndsWithSpace"};
inline constexpr ErrorCode kErrorNameStartsWithUnderscore{-200555, "nZUMSTS::kErrorNameStartsWithUnderscore"};
// The length rule has a number well apart from the other name rules, so a range test around
// -200552 to -200555 would miss it.
inline constexpr ErrorCode kErrorNameTooLong{-201337, "nZUMSTS::kErrorNameTooLong"};
inline constexpr ErrorCode kErrorMalformedRange{-200498, "nZUMSTS::kErrorMalformedRange"};
inline constexpr ErrorCode kErrorTooManyNamesInRange{-200592, "nZUMSTS::kErrorTooManyNamesInRange"};
inline constexpr ErrorCode kErrorNumberInRangeTooLarge{-200605, "nZUMSTS::kErrorNumberInRangeTooLarge"};

// Driver errors of the host utilities.
inline constexpr ErrorCode kErrorHostVersionUnknown{-200091, "nZUMSTS::kErrorHostVersionUnknown"};
// The part before "::" belongs to the symbol and is not uniform: this entry has nZUMSTS100 where
// its neighbours have nZUMSTS. Copy it exactly when adding or moving an entry.
inline constexpr ErrorCode kErrorMoreThanOneTerminal{-200098, "nZUMSTS100::kErrorMoreThanOneTerminal"};
inline constexpr ErrorCode kErrorEventsUnsupported{-201000, "nZUMSTS::kErrorOstrinVersionDoesntSupportMivraEvents"};

// Driver errors of text conversions.
inline constexpr ErrorCode kErrorConversionFromWideFailed{-200810, "nZUMSTS::kErrorConversionFromWideFailed"};
inline constexpr ErrorCode kErrorConversionToWideFailed{-200811, "nZUMSTS::kErrorConversionToWideFailed"};

// Driver errors of tasks and their plug-ins.
inline constexpr ErrorCode kErrorCanNotPerformOpWhenNoChansInTask{-200478,
                                                                  "nZUMSTS::kErrorCanNotPerformOpWhenNoChansInTask"};
inline constexpr ErrorCode kErrorAttributeNotSupportedInTaskContext{
    -200452, "nZUMSTS::kErrorAttributeNotSupportedInTaskContext"};
// The symbol says kInternalError where the C++ name says only kError; the same holds for the other
// entries whose prefix begins with nZUMESL.
inline constexpr ErrorCode kErrorDebugConfigurationNotCommitted{
    -223804, "nZUMESL::kInternalErrorDebugConfigurationNotCommitted"};
inline constexpr ErrorCode kErrorPhysicalChannelNotSpecified{-200099, "nZUMSTS::kErrorPhysicalChannelNotSpecified"};
inline constexpr ErrorCode kErrorEmptyTaskOrChannels{-200429, "nZUMSTS::kErrorOstrinEmptyTaskOrChans"};
// Same number as kErrorEmptyTaskOrChannels but with the nZUMSTS100 prefix. Choosing between the
// two changes only the symbol, not the number a caller receives.
inline constexpr ErrorCode kErrorEmptySessionChannels{-200429, "nZUMSTS100::kErrorOstrinEmptyTaskOrChans"};
inline constexpr ErrorCode kErrorInvalidTask{-200088, "nZUMSTS::kErrorInvalidTask"};

// Driver errors of the waveforms a write is given.
inline constexpr ErrorCode kErrorDigitalWaveformExpected{-200094, "nZUMSTS::kErrorDigitalWaveformExpected"};
inline constexpr ErrorCode kErrorAnalogWaveformExpected{-200095, "nZUMSTS::kErrorAnalogWaveformExpected"};
inline constexpr ErrorCode kErrorInconsistentNumSamplesToWrite{-200103, "nZUMSTS::kErrorInconsistentNumSamplesToWrite"};
inline constexpr ErrorCode kErrorInconsistentDTToWrite{-209824, "nZUMSTS::kErrorInconsistentDTToWrite"};
inline constexpr ErrorCode kErrorWroteMultiSampsUsingSingleSampWrite{
    -200673, "nZUMSTS::kErrorWroteMultiSampsUsingSingleSampWrite"};
inline constexpr ErrorCode kErrorDuplicateTask{-200089, "nZUMSTS::kErrorDuplicateTask"};
// One away from the empty-list code -200429: this number is for an invalid task or channel list,
// that one for an empty list.
inline constexpr ErrorCode kErrorInvalidTaskOrChannels{-200428, "nZUMSTS100::kErrorOstrinInvalidTaskOrChans"};
inline constexpr ErrorCode kErrorInvalidDeviceId{-200220, "nZUMSTS::kErrorInvalidDeviceID"};
inline constexpr ErrorCode kErrorTaskRegistration{-224504, "nZUMESL100::kInternalErrorTaskRegistration"};
inline constexpr ErrorCode kErrorTaskUnregistration{-224505, "nZUMESL100::kInternalErrorTaskUnregistration"};
inline constexpr ErrorCode kErrorIllegalNumberOfTasksInConfiguration{
    -224514, "nZUMESL100::kInternalErrorIllegalNumberOfTasksFoundInTaskINI"};
inline constexpr ErrorCode kErrorFireEventFailed{-223803,
                                                 "nZUMESL100::kInternalErrorOstrinFireEventReturnedUnexpectedError"};
inline constexpr ErrorCode kErrorObjectNotFound{-223807, "nZUMESL::kInternalErrorObjectNotFound"};
inline constexpr ErrorCode kErrorEventAlreadyRegisteredInTask{-229672,
                                                              "nZUMESL::kInternalErrorEventAlreadyRegisteredInTask"};
inline constexpr ErrorCode kErrorInvalidSignalTypeExportSignal{-200374, "nZUMSTS::kErrorInvalidSignalTypeExportSignal"};
inline constexpr ErrorCode kErrorUnsupportedSignalTypeExportSignal{-200375,
                                                                   "nZUMSTS::kErrorUnsupportedSignalTypeExportSignal"};
// Shares its number with kErrorNullPointerAccessor, so changing the number here means changing it
// there too.
inline constexpr ErrorCode kErrorNullPointer{-200604, "nZUMSTS::kErrorNULLPtr"};
// The attribute accessors give the same code under the other symbol.
inline constexpr ErrorCode kErrorNullPointerAccessor{-200604, "nZUMSTS100::kErrorNULLPtr"};
inline constexpr ErrorCode kErrorSpecifiedAttrNotValid{-200233, "nZUMSTS100::kErrorSpecifiedAttrNotValid"};
inline constexpr ErrorCode kErrorMismatchedInputArraySizes{-200672, "nZUMSTS::kErrorMismatchedInputArraySizes"};
inline constexpr ErrorCode kErrorInvalidDTInsideWfmDataType{-200327, "nZUMSTS::kErrorInvalidDTInsideWfmDataType"};
inline constexpr ErrorCode kErrorTimingSrcTaskStartedBeforeTimedLoop{
    -200740, "nZUMSTS::kErrorTimingSrcTaskStartedBeforeTimedLoop"};

// Codes that other libraries report and this one reacts to.
inline constexpr int32_t kStorageNoSuchObject = -201233;
// A plain integer without a symbol, because this code is recognised when it arrives rather than
// raised with a constant of its own.
inline constexpr int32_t kStorageNoSuchProperty = -201266;

} // namespace zuerr
