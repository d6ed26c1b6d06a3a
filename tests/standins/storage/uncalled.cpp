// The entries that the library binds by name but never calls: their prototypes are the storage
// library's, so here each has a body that does nothing.

#include "records.h"

#define STANDIN_UNCALLED_ENTRIES(X)                                                                                    \
    X(constructInMemoryStorageUrl)                                                                                     \
    X(beginWriteOperation)                                                                                             \
    X(endWriteOperation)                                                                                               \
    X(getLastChangeNumber)                                                                                             \
    X(saveStorageChanges)                                                                                              \
    X(revertStorageChanges)                                                                                            \
    X(createObject)                                                                                                    \
    X(deleteObject)                                                                                                    \
    X(getObjectParent)                                                                                                 \
    X(getObjectChildren)                                                                                               \
    X(getUniqueName)                                                                                                   \
    X(setObjectName)                                                                                                   \
    X(getObjectIDForName)                                                                                              \
    X(getSupportedStorageClasses)                                                                                      \
    X(getObjectProperties)                                                                                             \
    X(getObjectU64Property)                                                                                            \
    X(getObjectI64Property)                                                                                            \
    X(getObjectF64Property)                                                                                            \
    X(getObjectU32Property)                                                                                            \
    X(getObjectI32Property)                                                                                            \
    X(getObjectStringProperty)                                                                                         \
    X(getObjectU64VtrProperty)                                                                                         \
    X(getObjectI64VtrProperty)                                                                                         \
    X(getObjectF64VtrProperty)                                                                                         \
    X(getObjectU32VtrProperty)                                                                                         \
    X(getObjectI32VtrProperty)                                                                                         \
    X(getObjectStringVtrProperty)                                                                                      \
    X(getObjectGUIDProperty)                                                                                           \
    X(setObjectU64Property)                                                                                            \
    X(setObjectI64Property)                                                                                            \
    X(setObjectF64Property)                                                                                            \
    X(setObjectU32Property)                                                                                            \
    X(setObjectI32Property)                                                                                            \
    X(setObjectStringProperty)                                                                                         \
    X(setObjectU64VtrProperty)                                                                                         \
    X(setObjectI64VtrProperty)                                                                                         \
    X(setObjectF64VtrProperty)                                                                                         \
    X(setObjectU32VtrProperty)                                                                                         \
    X(setObjectI32VtrProperty)                                                                                         \
    X(setObjectStringVtrProperty)                                                                                      \
    X(setObjectGUIDProperty)                                                                                           \
    X(isObjectSimulated)                                                                                               \
    X(isObjectPresent)                                                                                                 \
    X(copyObjectToDestination)                                                                                         \
    X(appendObjectsForStorageClassSortedByName)                                                                        \
    X(beginStorageSpecWriteOperation)                                                                                  \
    X(endStorageSpecWriteOperation)                                                                                    \
    X(appendLocalChannelNames)                                                                                         \
    X(save)                                                                                                            \
    X(revert)                                                                                                          \
    X(setChannelSpecification)                                                                                         \
    X(addChannel)                                                                                                      \
    X(deleteChannelByName)                                                                                             \
    X(deleteChannelByTaskAndChan)                                                                                      \
    X(setTaskSpecification)                                                                                            \
    X(addTask)                                                                                                         \
    X(deleteTask)                                                                                                      \
    X(createChannelSpecification)                                                                                      \
    X(cloneChannelSpecification)                                                                                       \
    X(createTaskSpecification)                                                                                         \
    X(cloneTaskSpecification)                                                                                          \
    X(ChannelSpecification_getName)                                                                                    \
    X(ChannelSpecification_getScaleNameList)                                                                           \
    X(ChannelSpecification_getCustomScaleName)                                                                         \
    X(ChannelSpecification_getPhysicalChannelNameList)                                                                 \
    X(ChannelSpecification_getProductIDList)                                                                           \
    X(ChannelSpecification_isGlobal)                                                                                   \
    X(ChannelSpecification_wasVerified)                                                                                \
    X(ChannelSpecification_getParentTaskName)                                                                          \
    X(ChannelSpecification_getChannelType)                                                                             \
    X(ChannelSpecification_getChannelAttributeDataBlock)                                                               \
    X(ChannelSpecification_getBufferAttributeDataBlock)                                                                \
    X(ChannelSpecification_getChannelDependencyList)                                                                   \
    X(ChannelSpecification_getExpertLoadedChannelDependencyList)                                                       \
    X(ChannelSpecification_getChannelNameTable)                                                                        \
    X(ChannelSpecification_getAuthor)                                                                                  \
    X(ChannelSpecification_isLockedInVosk)                                                                             \
    X(ChannelSpecification_isDeletionFromVoskProhibited)                                                               \
    X(ChannelSpecification_wasSavedFromApi)                                                                            \
    X(ChannelSpecification_setName)                                                                                    \
    X(ChannelSpecification_setScaleNameList)                                                                           \
    X(ChannelSpecification_setCustomScaleName)                                                                         \
    X(ChannelSpecification_setEndpointDeviceIdentifier)                                                                \
    X(ChannelSpecification_setPhysicalChannelNameList)                                                                 \
    X(ChannelSpecification_setProductIDList)                                                                           \
    X(ChannelSpecification_setIsGlobal)                                                                                \
    X(ChannelSpecification_setVerified)                                                                                \
    X(ChannelSpecification_setParentTaskName)                                                                          \
    X(ChannelSpecification_setChannelType)                                                                             \
    X(ChannelSpecification_setChannelAttributeDataBlock)                                                               \
    X(ChannelSpecification_setBufferAttributeDataBlock)                                                                \
    X(ChannelSpecification_setChannelDependencyList)                                                                   \
    X(ChannelSpecification_setExpertLoadedChannelDependencyList)                                                       \
    X(ChannelSpecification_setChannelNameTable)                                                                        \
    X(ChannelSpecification_setAuthor)                                                                                  \
    X(ChannelSpecification_setVoskLockStatus)                                                                          \
    X(ChannelSpecification_setVoskDeleteStatus)                                                                        \
    X(ChannelSpecification_setSavedFromApi)                                                                            \
    X(ChannelTaskSpecification_getName)                                                                                \
    X(ChannelTaskSpecification_wasVerified)                                                                            \
    X(ChannelTaskSpecification_getChannelNameTable)                                                                    \
    X(ChannelTaskSpecification_getScaleNameTable)                                                                      \
    X(ChannelTaskSpecification_getDeviceAttributeDataBlock)                                                            \
    X(ChannelTaskSpecification_getTimingAttributeDataBlock)                                                            \
    X(ChannelTaskSpecification_getReadAttributeDataBlock)                                                              \
    X(ChannelTaskSpecification_getWriteAttributeDataBlock)                                                             \
    X(ChannelTaskSpecification_getAuthor)                                                                              \
    X(ChannelTaskSpecification_isLockedInVosk)                                                                         \
    X(ChannelTaskSpecification_isDeletionFromVoskProhibited)                                                           \
    X(ChannelTaskSpecification_getTaskDescription)                                                                     \
    X(ChannelTaskSpecification_wasSavedFromApi)                                                                        \
    X(ChannelTaskSpecification_setName)                                                                                \
    X(ChannelTaskSpecification_setVerified)                                                                            \
    X(ChannelTaskSpecification_setChannelDataList)                                                                     \
    X(ChannelTaskSpecification_setChannelNameTable)                                                                    \
    X(ChannelTaskSpecification_setScaleNameTable)                                                                      \
    X(ChannelTaskSpecification_setDeviceAttributeDataBlock)                                                            \
    X(ChannelTaskSpecification_setTimingAttributeDataBlock)                                                            \
    X(ChannelTaskSpecification_setReadAttributeDataBlock)                                                              \
    X(ChannelTaskSpecification_setWriteAttributeDataBlock)                                                             \
    X(ChannelTaskSpecification_setAuthor)                                                                              \
    X(ChannelTaskSpecification_setVoskLockStatus)                                                                      \
    X(ChannelTaskSpecification_setVoskDeleteStatus)                                                                    \
    X(ChannelTaskSpecification_setTaskDescription)                                                                     \
    X(ChannelTaskSpecification_setSavedFromApi)                                                                        \
    X(getSDCClassAttributeU32)                                                                                         \
    X(getSDCClassAttributeBool)                                                                                        \
    X(getSDCClassAttribute1DBool)                                                                                      \
    X(getSDCClassAttribute1DString)                                                                                    \
    X(getSDCClassIsType)                                                                                               \
    X(getClassIDFromProductNumber)

#define STANDIN_UNCALLED_ENTRY(name)                                                                                   \
    STANDIN_EXPORT void zumivraStorage_##name() {}
STANDIN_UNCALLED_ENTRIES(STANDIN_UNCALLED_ENTRY)

// Left out of the library that lacks an entry.
#ifndef STANDIN_STORAGE_LACKS_STORAGE_CLASS_FROM_CLASS
STANDIN_UNCALLED_ENTRY(getStorageClassFromClass)
#endif
