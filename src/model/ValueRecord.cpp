/*
 * Writes a mapped material into three parallel lists of integers, reals and texts, and sets a
 * material from such a record. A record takes a fixed share of each list, so record n begins after
 * n such shares. The appending and the applying functions walk the same tables of getters and
 * setters in the same order, which keeps both directions in step. `Views` gathers the interfaces
 * that both directions need, and a `Cursor` steps through one record's share.
 */
#include "model/ValueRecord.h"

#include <cmath>
#include <limits>

namespace {

// These shares must equal what the Append functions write. Five single integers, 2 repeats, 2
// flips and 3 colours of 3 components make 18; 11 reals and 12 coefficients of the transformation
// make 23. A row added to a table below changes a share, and with it the place of later records in
// stored lists.
constexpr int kIntegersPerRecord = 18, kRealsPerRecord = 23, kTextsPerRecord = 3;
constexpr double kColorScale = 255.0;

using Plastic = VYRIPlasticMaterial;

// Pairs the getter and the setter of one property, so that one loop serves a whole table. The
// order of the rows is the order in the lists.
template <class T> struct Field {
    T (Plastic::*get)() const;
    void (Plastic::*set)(T, Notify);
};

constexpr Field<bool> kRepeats[] = {
    {&Plastic::GetRepeatU, &Plastic::SetRepeatU},
    {&Plastic::GetRepeatV, &Plastic::SetRepeatV},
};

/// Only the low byte of a stored flip counts.
constexpr int kFlipMask = 0xff;
// Kept apart from the repeats because they are read differently: a stored 256 makes a repeat true
// but a flip false, as 256 & 0xff is 0.
constexpr Field<bool> kFlips[] = {
    {&Plastic::GetFlipU, &Plastic::SetFlipU},
    {&Plastic::GetFlipV, &Plastic::SetFlipV},
};

constexpr Field<VYRColor> kColors[] = {
    {&Plastic::GetAmbientColor, &Plastic::SetAmbientColor},
    {&Plastic::GetDiffuseColor, &Plastic::SetDiffuseColor},
    {&Plastic::GetSpecularColor, &Plastic::SetSpecularColor},
};

constexpr Field<double> kReals[] = {
    {&Plastic::GetAmbientCoefficient, &Plastic::SetAmbientCoefficient},
    {&Plastic::GetDiffuseCoefficient, &Plastic::SetDiffuseCoefficient},
    {&Plastic::GetSpecularCoefficient, &Plastic::SetSpecularCoefficient},
    {&Plastic::GetRoughness, &Plastic::SetRoughness},
    {&Plastic::GetReflectivityCoefficient, &Plastic::SetReflectivityCoefficient},
    {&Plastic::GetTransparencyCoefficient, &Plastic::SetTransparencyCoefficient},
    {&Plastic::GetRotation, &Plastic::SetRotation},
    {&Plastic::GetScaleU, &Plastic::SetScaleU},
    {&Plastic::GetScaleV, &Plastic::SetScaleV},
    {&Plastic::GetTranslationU, &Plastic::SetTranslationU},
    {&Plastic::GetTranslationV, &Plastic::SetTranslationV},
};

/// The four views that a record is made of.
struct Views : MappedFeatures {
    explicit Views(const MappedFeatures& features) : MappedFeatures(features) {}
    bool AreComplete() const { return mapping && plastic && rendering; }

    // Both initializers read `effects`, which is already set here because the base is constructed
    // before the members.
    VYRIPlasticMaterial_var plastic = VYRQuery<Plastic>(effects);
    VYRIRenderingMaterial_var rendering = VYRQuery<VYRIRenderingMaterial>(effects);
};

/// Walks one record's share of a list.
template <class T> class Cursor {
public:
    Cursor(const VYRList<T>& list, int passedOver) : m_list(list), m_position(passedOver) {}
    // Steps first and reads then, since the lists count from 1. For the reals of record 1, 23
    // entries are passed over and the first call gives entry 24.
    const T& Next() { return m_list[++m_position]; }

private:
    const VYRList<T>& m_list;
    int m_position;
};

/// Truncated, not rounded. Materials take any number as a component, even one that no integer holds.
int StoredComponent(double component) {
    // Converting a double that int cannot hold is undefined, hence the limits; NaN would slip
    // through the clamp, so it becomes 0 beforehand. A component of 0.5 gives 127.5 and is stored
    // as 127, which reads back as about 0.498.
    constexpr double kLimit = std::numeric_limits<int>::max();
    return std::isnan(component) ? 0 : static_cast<int>(std::clamp(component * kColorScale, -kLimit, kLimit));
}

void AppendIntegers(const Views& views, VYRRawCollint& integers) {
    // The version comes first, so that `ApplyRecord` can refuse a record before it reads anything
    // else of it.
    integers.Append(views.plastic->GetVersion());
    integers.Append(views.effects->GetId());
    integers.Append(static_cast<int>(views.plastic->GetMaterialType()));
    integers.Append(static_cast<int>(views.rendering->GetMappingType()));
    integers.Append(views.rendering->GetAdaptiveCoefficient());
    for (const auto& repeat : kRepeats)
        integers.Append((views.plastic->*repeat.get)());
    for (const auto& flip : kFlips)
        integers.Append((views.plastic->*flip.get)());
    for (const auto& field : kColors) {
        const VYRColor color = (views.plastic->*field.get)();
        for (const double component : {color.r, color.g, color.b})
            integers.Append(StoredComponent(component));
    }
}

/// The cursor stands behind the version.
void ApplyIntegers(Cursor<int> integers, const Views& views) {
    // A value is known by its place alone, so these calls must keep the order of `AppendIntegers`.
    views.effects->SetId(integers.Next());
    views.plastic->SetMaterialType(static_cast<VYRMaterialType>(integers.Next()), Notify::Yes);
    views.rendering->SetMappingType(static_cast<VYRMappingType>(integers.Next()));
    views.rendering->SetAdaptiveCoefficient(integers.Next());
    for (const auto& repeat : kRepeats)
        (views.plastic->*repeat.set)(integers.Next() != 0, Notify::Yes);
    for (const auto& flip : kFlips)
        (views.plastic->*flip.set)((integers.Next() & kFlipMask) != 0, Notify::Yes);
    for (const auto& field : kColors) {
        VYRColor color;
        for (double* component : {&color.r, &color.g, &color.b})
            *component = integers.Next() / kColorScale;
        (views.plastic->*field.set)(color, Notify::Yes);
    }
}

void AppendReals(const Views& views, VYRRawColldouble& reals) {
    for (const auto& field : kReals)
        reals.Append((views.plastic->*field.get)());
    const VYRMathTransformation transformation = views.mapping->GetTransformation();
    for (const double coefficient : transformation.GetCoefficients())
        reals.Append(coefficient);
}

void ApplyReals(Cursor<double> reals, const Views& views) {
    for (const auto& field : kReals)
        (views.plastic->*field.set)(reals.Next(), Notify::Yes);
    // The transformation is rebuilt from all its coefficients and set once, after the loop has
    // filled them.
    VYRMathTransformation::Coefficients coefficients;
    for (double& coefficient : coefficients)
        coefficient = reals.Next();
    VYRMathTransformation transformation;
    transformation.SetCoefficients(coefficients);
    views.mapping->SetTransformation(transformation);
}

void AppendTexts(const Views& views, VYRListValVYRUnicodeString& texts) {
    const auto identifier = views.mapping->GetUuid();
    // A mapping without an identifier still appends an empty text, or the two texts after it would
    // move up by one place.
    texts.Append(identifier ? identifier->UUID_to_chaine() : VYRString());
    texts.Append(views.effects->GetFirstText());
    texts.Append(views.effects->GetSecondText());
}

void ApplyTexts(Cursor<VYRUnicodeString> texts, const Views& views) {
    texts.Next(); // The stored identifier: the new mapping keeps its own.
    views.effects->SetFirstText(texts.Next());
    views.effects->SetSecondText(texts.Next());
}

} // namespace

void AppendRecord(const MappedFeatures& features, VYRMappedMaterialValues& values) {
    const Views views(features);
    // Tested before the first append, because a record begun and then dropped would shift all
    // later ones. A material skipped here leaves no gap: record numbers count what was written.
    if (!views.AreComplete())
        return;
    AppendIntegers(views, values.integers);
    AppendReals(views, values.reals);
    AppendTexts(views, values.texts);
}

int CompleteRecords(const VYRMappedMaterialValues& values) {
    // The shortest list decides, and a started record at the end does not count. With 40 integers,
    // 50 reals and 5 texts the quotients are 2, 2 and 1, so there is 1 complete record.
    return std::min({values.integers.Size() / kIntegersPerRecord, values.reals.Size() / kRealsPerRecord,
                     values.texts.Size() / kTextsPerRecord});
}

// `record` must be below `CompleteRecords(values)`; it is not compared with the lists here.
void ApplyRecord(const VYRMappedMaterialValues& values, int record, const MappedFeatures& features) {
    const Views views(features);
    Cursor integers(values.integers, record * kIntegersPerRecord);
    if (!views.AreComplete() || integers.Next() != kRecordVersion)
        return;
    // The cursor is copied with its position, so reading goes on at the second integer.
    ApplyIntegers(integers, views);
    ApplyReals({values.reals, record * kRealsPerRecord}, views);
    ApplyTexts({values.texts, record * kTextsPerRecord}, views);
}
