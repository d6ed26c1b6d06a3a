#pragma once
// The storage library's entries, one row each, in the order of its five entry tables. Rows
// marked `call` are the entries this library calls, with their exact prototypes (the status
// last); rows marked `address` are bound by name only, since their prototypes are the storage
// library's own. Every symbol is "zumivraStorage_" followed by the entry name. Sessions, read
// operations, specification reads and specifications are opaque 64-bit handles; 0 holds nothing.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"
#include "zumivraStorageCpp/storageRecords.h"

#include <cstdint>

// Storage (60)
#define ZUMIVRA_STORAGE_ENTRIES(X)                                                                                     \
    X(ConstructInMemoryStorageUrl, constructInMemoryStorageUrl, , , address)                                           \
    X(GetSecondaryUrl, getSecondaryUrl, uint8_t, (const char*, zuferry_IString*, zuerr::StatusFields*), call)          \
    X(GetSession, getSession, uint64_t, (const char*, zuerr::StatusFields*), call)                                     \
    X(GetSessionWithSecondaryUrl, getSessionWithSecondaryUrl, uint64_t,                                                \
      (const char*, const char*, zuerr::StatusFields*), call)                                                          \
    X(GetSessionFromConfigString, getSessionFromConfigString, uint64_t, (const char*, uint32_t, zuerr::StatusFields*), \
      call)                                                                                                            \
    X(ReleaseSession, releaseSession, void, (uint64_t, zuerr::StatusFields*), call)                                    \
    X(BeginReadOperation, beginReadOperation, uint64_t, (uint64_t, zuerr::StatusFields*), call)                        \
    X(EndReadOperation, endReadOperation, void, (uint64_t, zuerr::StatusFields*), call)                                \
    X(BeginWriteOperation, beginWriteOperation, , , address)                                                           \
    X(EndWriteOperation, endWriteOperation, , , address)                                                               \
    X(GetLastChangeNumber, getLastChangeNumber, , , address)                                                           \
    X(SaveStorageChanges, saveStorageChanges, , , address)                                                             \
    X(RevertStorageChanges, revertStorageChanges, , , address)                                                         \
    X(CreateObject, createObject, , , address)                                                                         \
    X(DeleteObject, deleteObject, , , address)                                                                         \
    X(GetObjectParent, getObjectParent, , , address)                                                                   \
    X(GetObjectChildren, getObjectChildren, , , address)                                                               \
    X(GetUniqueName, getUniqueName, , , address)                                                                       \
    X(GetObjectName, getObjectName, void,                                                                              \
      (uint64_t, const zumivraStorageCpp::ObjectId*, zuferry_IString*, zuerr::StatusFields*), call)                    \
    X(SetObjectName, setObjectName, , , address)                                                                       \
    X(GetObjectIDForName, getObjectIDForName, , , address)                                                             \
    X(GetObjectIDForNameInNamespace, getObjectIDForNameInNamespace, void,                                              \
      (uint64_t, uint32_t, const char*, zumivraStorageCpp::ObjectId*, zuerr::StatusFields*), call)                     \
    X(GetSupportedStorageClasses, getSupportedStorageClasses, , , address)                                             \
    X(GetObjectProperties, getObjectProperties, , , address)                                                           \
    X(GetObjectBoolProperty, getObjectBoolProperty, uint8_t,                                                           \
      (uint64_t, const zumivraStorageCpp::ObjectId*, uint32_t, zuerr::StatusFields*), call)                            \
    X(GetObjectU64Property, getObjectU64Property, , , address)                                                         \
    X(GetObjectI64Property, getObjectI64Property, , , address)                                                         \
    X(GetObjectF64Property, getObjectF64Property, , , address)                                                         \
    X(GetObjectU32Property, getObjectU32Property, , , address)                                                         \
    X(GetObjectI32Property, getObjectI32Property, , , address)                                                         \
    X(GetObjectStringProperty, getObjectStringProperty, , , address)                                                   \
    X(GetObjectU64VtrProperty, getObjectU64VtrProperty, , , address)                                                   \
    X(GetObjectI64VtrProperty, getObjectI64VtrProperty, , , address)                                                   \
    X(GetObjectF64VtrProperty, getObjectF64VtrProperty, , , address)                                                   \
    X(GetObjectU32VtrProperty, getObjectU32VtrProperty, , , address)                                                   \
    X(GetObjectI32VtrProperty, getObjectI32VtrProperty, , , address)                                                   \
    X(GetObjectStringVtrProperty, getObjectStringVtrProperty, , , address)                                             \
    X(GetObjectGUIDProperty, getObjectGUIDProperty, , , address)                                                       \
    X(SetObjectU64Property, setObjectU64Property, , , address)                                                         \
    X(SetObjectI64Property, setObjectI64Property, , , address)                                                         \
    X(SetObjectF64Property, setObjectF64Property, , , address)                                                         \
    X(SetObjectU32Property, setObjectU32Property, , , address)                                                         \
    X(SetObjectI32Property, setObjectI32Property, , , address)                                                         \
    X(SetObjectStringProperty, setObjectStringProperty, , , address)                                                   \
    X(SetObjectU64VtrProperty, setObjectU64VtrProperty, , , address)                                                   \
    X(SetObjectI64VtrProperty, setObjectI64VtrProperty, , , address)                                                   \
    X(SetObjectF64VtrProperty, setObjectF64VtrProperty, , , address)                                                   \
    X(SetObjectU32VtrProperty, setObjectU32VtrProperty, , , address)                                                   \
    X(SetObjectI32VtrProperty, setObjectI32VtrProperty, , , address)                                                   \
    X(SetObjectStringVtrProperty, setObjectStringVtrProperty, , , address)                                             \
    X(SetObjectGUIDProperty, setObjectGUIDProperty, , , address)                                                       \
    X(GetClassIDForObject, getClassIDForObject, void,                                                                  \
      (uint64_t, const zumivraStorageCpp::ObjectId*, zumivraStorageCpp::ObjectId*, zuerr::StatusFields*), call)        \
    X(IsObjectSimulated, isObjectSimulated, , , address)                                                               \
    X(IsObjectPresent, isObjectPresent, , , address)                                                                   \
    X(CopyObjectToDestination, copyObjectToDestination, , , address)                                                   \
    X(AppendObjectsForStorageClass, appendObjectsForStorageClass, void,                                                \
      (uint64_t, uint32_t, zumivraStorageCpp::ObjectIdAdder*, zuerr::StatusFields*), call)                             \
    X(AppendObjectsForStorageClassSortedByName, appendObjectsForStorageClassSortedByName, , , address)                 \
    X(PersistedTaskAssistantBlobPresent, persistedTaskAssistantBlobPresent, uint8_t,                                   \
      (const char*, zuerr::StatusFields*), call)                                                                       \
    X(PersistedChannelBlobPresent, persistedChannelBlobPresent, uint8_t, (const char*, zuerr::StatusFields*), call)    \
    X(GetConfiguredDevices, getConfiguredDevices, void,                                                                \
      (uint64_t, uint32_t, zumivraStorageCpp::ObjectIdAdder*, zuerr::StatusFields*), call)

// StorageSpec (23)
#define ZUMIVRA_STORAGE_SPEC_ENTRIES(X)                                                                                \
    X(BeginStorageSpecReadOperation, beginStorageSpecReadOperation, uint64_t, (uint64_t, zuerr::StatusFields*), call)  \
    X(EndStorageSpecReadOperation, endStorageSpecReadOperation, void, (uint64_t, zuerr::StatusFields*), call)          \
    X(BeginStorageSpecWriteOperation, beginStorageSpecWriteOperation, , , address)                                     \
    X(EndStorageSpecWriteOperation, endStorageSpecWriteOperation, , , address)                                         \
    X(GetChannelSpecificationByName, getChannelSpecificationByName, uint64_t,                                          \
      (uint64_t, const char*, zuerr::StatusFields*), call)                                                             \
    X(GetChannelSpecificationByTaskAndChan, getChannelSpecificationByTaskAndChan, uint64_t,                            \
      (uint64_t, const char*, const char*, zuerr::StatusFields*), call)                                                \
    X(GetTaskSpecification, getTaskSpecification, uint64_t, (uint64_t, const char*, zuerr::StatusFields*), call)       \
    X(AppendLocalChannelNames, appendLocalChannelNames, , , address)                                                   \
    X(Save, save, , , address)                                                                                         \
    X(Revert, revert, , , address)                                                                                     \
    X(SetChannelSpecification, setChannelSpecification, , , address)                                                   \
    X(AddChannel, addChannel, , , address)                                                                             \
    X(DeleteChannelByName, deleteChannelByName, , , address)                                                           \
    X(DeleteChannelByTaskAndChan, deleteChannelByTaskAndChan, , , address)                                             \
    X(SetTaskSpecification, setTaskSpecification, , , address)                                                         \
    X(AddTask, addTask, , , address)                                                                                   \
    X(DeleteTask, deleteTask, , , address)                                                                             \
    X(CreateChannelSpecification, createChannelSpecification, , , address)                                             \
    X(CloneChannelSpecification, cloneChannelSpecification, , , address)                                               \
    X(DestroyChannelSpecification, destroyChannelSpecification, void, (uint64_t, zuerr::StatusFields*), call)          \
    X(CreateTaskSpecification, createTaskSpecification, , , address)                                                   \
    X(CloneTaskSpecification, cloneTaskSpecification, , , address)                                                     \
    X(DestroyTaskSpecification, destroyTaskSpecification, void, (uint64_t, zuerr::StatusFields*), call)

// ChannelSpecification (38)
#define ZUMIVRA_CHANNEL_SPECIFICATION_ENTRIES(X)                                                                       \
    X(ChannelSpecification_getName, ChannelSpecification_getName, , , address)                                         \
    X(ChannelSpecification_getScaleNameList, ChannelSpecification_getScaleNameList, , , address)                       \
    X(ChannelSpecification_getCustomScaleName, ChannelSpecification_getCustomScaleName, , , address)                   \
    X(ChannelSpecification_getEndpointDeviceIdentifier, ChannelSpecification_getEndpointDeviceIdentifier, void,        \
      (uint64_t, zuferry_IString*, zuerr::StatusFields*), call)                                                        \
    X(ChannelSpecification_getPhysicalChannelNameList, ChannelSpecification_getPhysicalChannelNameList, , , address)   \
    X(ChannelSpecification_getProductIDList, ChannelSpecification_getProductIDList, , , address)                       \
    X(ChannelSpecification_isGlobal, ChannelSpecification_isGlobal, , , address)                                       \
    X(ChannelSpecification_wasVerified, ChannelSpecification_wasVerified, , , address)                                 \
    X(ChannelSpecification_getParentTaskName, ChannelSpecification_getParentTaskName, , , address)                     \
    X(ChannelSpecification_getChannelType, ChannelSpecification_getChannelType, , , address)                           \
    X(ChannelSpecification_getChannelAttributeDataBlock, ChannelSpecification_getChannelAttributeDataBlock, , ,        \
      address)                                                                                                         \
    X(ChannelSpecification_getBufferAttributeDataBlock, ChannelSpecification_getBufferAttributeDataBlock, , , address) \
    X(ChannelSpecification_getChannelDependencyList, ChannelSpecification_getChannelDependencyList, , , address)       \
    X(ChannelSpecification_getExpertLoadedChannelDependencyList,                                                       \
      ChannelSpecification_getExpertLoadedChannelDependencyList, , , address)                                          \
    X(ChannelSpecification_getChannelNameTable, ChannelSpecification_getChannelNameTable, , , address)                 \
    X(ChannelSpecification_getAuthor, ChannelSpecification_getAuthor, , , address)                                     \
    X(ChannelSpecification_isLockedInVosk, ChannelSpecification_isLockedInVosk, , , address)                           \
    X(ChannelSpecification_isDeletionFromVoskProhibited, ChannelSpecification_isDeletionFromVoskProhibited, , ,        \
      address)                                                                                                         \
    X(ChannelSpecification_wasSavedFromApi, ChannelSpecification_wasSavedFromApi, , , address)                         \
    X(ChannelSpecification_setName, ChannelSpecification_setName, , , address)                                         \
    X(ChannelSpecification_setScaleNameList, ChannelSpecification_setScaleNameList, , , address)                       \
    X(ChannelSpecification_setCustomScaleName, ChannelSpecification_setCustomScaleName, , , address)                   \
    X(ChannelSpecification_setEndpointDeviceIdentifier, ChannelSpecification_setEndpointDeviceIdentifier, , , address) \
    X(ChannelSpecification_setPhysicalChannelNameList, ChannelSpecification_setPhysicalChannelNameList, , , address)   \
    X(ChannelSpecification_setProductIDList, ChannelSpecification_setProductIDList, , , address)                       \
    X(ChannelSpecification_setIsGlobal, ChannelSpecification_setIsGlobal, , , address)                                 \
    X(ChannelSpecification_setVerified, ChannelSpecification_setVerified, , , address)                                 \
    X(ChannelSpecification_setParentTaskName, ChannelSpecification_setParentTaskName, , , address)                     \
    X(ChannelSpecification_setChannelType, ChannelSpecification_setChannelType, , , address)                           \
    X(ChannelSpecification_setChannelAttributeDataBlock, ChannelSpecification_setChannelAttributeDataBlock, , ,        \
      address)                                                                                                         \
    X(ChannelSpecification_setBufferAttributeDataBlock, ChannelSpecification_setBufferAttributeDataBlock, , , address) \
    X(ChannelSpecification_setChannelDependencyList, ChannelSpecification_setChannelDependencyList, , , address)       \
    X(ChannelSpecification_setExpertLoadedChannelDependencyList,                                                       \
      ChannelSpecification_setExpertLoadedChannelDependencyList, , , address)                                          \
    X(ChannelSpecification_setChannelNameTable, ChannelSpecification_setChannelNameTable, , , address)                 \
    X(ChannelSpecification_setAuthor, ChannelSpecification_setAuthor, , , address)                                     \
    X(ChannelSpecification_setVoskLockStatus, ChannelSpecification_setVoskLockStatus, , , address)                     \
    X(ChannelSpecification_setVoskDeleteStatus, ChannelSpecification_setVoskDeleteStatus, , , address)                 \
    X(ChannelSpecification_setSavedFromApi, ChannelSpecification_setSavedFromApi, , , address)

// ChannelTaskSpecification (28)
#define ZUMIVRA_CHANNEL_TASK_SPECIFICATION_ENTRIES(X)                                                                  \
    X(ChannelTaskSpecification_getName, ChannelTaskSpecification_getName, , , address)                                 \
    X(ChannelTaskSpecification_wasVerified, ChannelTaskSpecification_wasVerified, , , address)                         \
    X(ChannelTaskSpecification_getChannelDataList, ChannelTaskSpecification_getChannelDataList, void,                  \
      (uint64_t, zuferry_IItemAdderString*, zumivraStorageCpp::ValueAdder*, zuerr::StatusFields*), call)               \
    X(ChannelTaskSpecification_getChannelNameTable, ChannelTaskSpecification_getChannelNameTable, , , address)         \
    X(ChannelTaskSpecification_getScaleNameTable, ChannelTaskSpecification_getScaleNameTable, , , address)             \
    X(ChannelTaskSpecification_getDeviceAttributeDataBlock, ChannelTaskSpecification_getDeviceAttributeDataBlock, , ,  \
      address)                                                                                                         \
    X(ChannelTaskSpecification_getTimingAttributeDataBlock, ChannelTaskSpecification_getTimingAttributeDataBlock, , ,  \
      address)                                                                                                         \
    X(ChannelTaskSpecification_getReadAttributeDataBlock, ChannelTaskSpecification_getReadAttributeDataBlock, , ,      \
      address)                                                                                                         \
    X(ChannelTaskSpecification_getWriteAttributeDataBlock, ChannelTaskSpecification_getWriteAttributeDataBlock, , ,    \
      address)                                                                                                         \
    X(ChannelTaskSpecification_getAuthor, ChannelTaskSpecification_getAuthor, , , address)                             \
    X(ChannelTaskSpecification_isLockedInVosk, ChannelTaskSpecification_isLockedInVosk, , , address)                   \
    X(ChannelTaskSpecification_isDeletionFromVoskProhibited, ChannelTaskSpecification_isDeletionFromVoskProhibited, ,  \
      , address)                                                                                                       \
    X(ChannelTaskSpecification_getTaskDescription, ChannelTaskSpecification_getTaskDescription, , , address)           \
    X(ChannelTaskSpecification_wasSavedFromApi, ChannelTaskSpecification_wasSavedFromApi, , , address)                 \
    X(ChannelTaskSpecification_setName, ChannelTaskSpecification_setName, , , address)                                 \
    X(ChannelTaskSpecification_setVerified, ChannelTaskSpecification_setVerified, , , address)                         \
    X(ChannelTaskSpecification_setChannelDataList, ChannelTaskSpecification_setChannelDataList, , , address)           \
    X(ChannelTaskSpecification_setChannelNameTable, ChannelTaskSpecification_setChannelNameTable, , , address)         \
    X(ChannelTaskSpecification_setScaleNameTable, ChannelTaskSpecification_setScaleNameTable, , , address)             \
    X(ChannelTaskSpecification_setDeviceAttributeDataBlock, ChannelTaskSpecification_setDeviceAttributeDataBlock, , ,  \
      address)                                                                                                         \
    X(ChannelTaskSpecification_setTimingAttributeDataBlock, ChannelTaskSpecification_setTimingAttributeDataBlock, , ,  \
      address)                                                                                                         \
    X(ChannelTaskSpecification_setReadAttributeDataBlock, ChannelTaskSpecification_setReadAttributeDataBlock, , ,      \
      address)                                                                                                         \
    X(ChannelTaskSpecification_setWriteAttributeDataBlock, ChannelTaskSpecification_setWriteAttributeDataBlock, , ,    \
      address)                                                                                                         \
    X(ChannelTaskSpecification_setAuthor, ChannelTaskSpecification_setAuthor, , , address)                             \
    X(ChannelTaskSpecification_setVoskLockStatus, ChannelTaskSpecification_setVoskLockStatus, , , address)             \
    X(ChannelTaskSpecification_setVoskDeleteStatus, ChannelTaskSpecification_setVoskDeleteStatus, , , address)         \
    X(ChannelTaskSpecification_setTaskDescription, ChannelTaskSpecification_setTaskDescription, , , address)           \
    X(ChannelTaskSpecification_setSavedFromApi, ChannelTaskSpecification_setSavedFromApi, , , address)

// Capabilities (9)
#define ZUMIVRA_CAPABILITIES_ENTRIES(X)                                                                                \
    X(GetSDCClassAttributeU32, getSDCClassAttributeU32, , , address)                                                   \
    X(GetSDCClassAttributeI32, getSDCClassAttributeI32, int32_t,                                                       \
      (const char*, const zumivraStorageCpp::ObjectId*, uint32_t, zuerr::StatusFields*), call)                         \
    X(GetSDCClassAttributeBool, getSDCClassAttributeBool, , , address)                                                 \
    X(GetSDCClassAttribute1DBool, getSDCClassAttribute1DBool, , , address)                                             \
    X(GetSDCClassAttributeString, getSDCClassAttributeString, void,                                                    \
      (const char*, const zumivraStorageCpp::ObjectId*, uint32_t, zuferry_IString*, zuerr::StatusFields*), call)       \
    X(GetSDCClassAttribute1DString, getSDCClassAttribute1DString, , , address)                                         \
    X(GetSDCClassIsType, getSDCClassIsType, , , address)                                                               \
    X(GetClassIDFromProductNumber, getClassIDFromProductNumber, , , address)                                           \
    X(GetStorageClassFromClass, getStorageClassFromClass, , , address)
