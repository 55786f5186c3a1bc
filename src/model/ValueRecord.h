#pragma once

#include "model/PartEffectsPrivate.h"

// The record of one mapped material in the value lists. Hosts store these lists, so the layout is fixed.

/// Appends the material's record; nothing when a feature is missing or its effects are no material.
void AppendRecord(const MappedFeatures& features, VYRMappedMaterialValues& values);

/// How many records all three lists hold in full.
int CompleteRecords(const VYRMappedMaterialValues& values);

/// Gives the material the values of a complete record, counted from 0. A record of another version than
/// `kRecordVersion` changes nothing.
void ApplyRecord(const VYRMappedMaterialValues& values, int record, const MappedFeatures& features);

inline constexpr int kRecordVersion = 207;
