#include "framework/grid/DBExtGridLayout.h"

#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Grid options

TDBExtGridSettings DefaultGridSettings;

void TDBExtGridSettings::SetDefaults()
{
    AutoFitColWidths = false;
    SaveColumnsState = true;
    SaveSortingState = true;
    ShowHiddenColsForSorting = false;
}

void TDBExtGridSettings::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtGridSettings work;
    store->ReadBoolDef(QStringLiteral("AutoFitColWidths"), work.AutoFitColWidths, false);
    store->ReadBoolDef(QStringLiteral("SaveColumnsState"), work.SaveColumnsState, true);
    store->ReadBoolDef(QStringLiteral("SaveSortingState"), work.SaveSortingState, true);
    store->ReadBoolDef(QStringLiteral("ShowHiddenColsForSorting"), work.ShowHiddenColsForSorting, false);
    *this = work;
}

void TDBExtGridSettings::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    store->WriteBoolDef(QStringLiteral("AutoFitColWidths"), AutoFitColWidths, false);
    store->WriteBoolDef(QStringLiteral("SaveColumnsState"), SaveColumnsState, true);
    store->WriteBoolDef(QStringLiteral("SaveSortingState"), SaveSortingState, true);
    store->WriteBoolDef(QStringLiteral("ShowHiddenColsForSorting"), ShowHiddenColsForSorting, false);
}

// ---------------------------------------------------------------------------------------------
// Layout persistence

namespace {

// A column colour is stored as the platform keeps colours: 0x00BBGGRR, or a system colour as its
// own value, so that "Фон вікна" and "Фон підказки" stay system colours from one run to the next.
constexpr std::uint32_t kWindowColorValue = 0xFF000005;
constexpr std::uint32_t kToolTipColorValue = 0xFF000018;
// Layouts saved before the platform values held 0x00RRGGBB and this for "no colour of its own".
constexpr std::uint32_t kOldNoColorValue = 0xFFFFFFFF;
// Written beside "CColor" to say its colours are platform values: a layout whose every column
// has a plain colour of its own reads alike either way, and only this tells them apart.
const QString kColorKindName = QStringLiteral("CColorKind");
constexpr int kPlatformColorKind = 1;

bool isSystemColorValue(std::uint32_t value)
{
    return (value & 0xFF000000u) == 0xFF000000u && value != kOldNoColorValue;
}

// Whether the colours read were written the old way. Layouts that do not say so were written
// either way: only platform values hold system colours, and the old way wrote most of the rest.
bool colorsOfTheOldWay(TBaseRegistryController* store, const std::vector<std::uint32_t>& stored)
{
    if (store->ValueExists(kColorKindName))
        return store->ReadInteger(kColorKindName) != kPlatformColorKind;
    if (std::find(stored.begin(), stored.end(), kOldNoColorValue) != stored.end())
        return true;
    return std::none_of(stored.begin(), stored.end(), isSystemColorValue);
}

std::uint32_t colorValue(const QColor& color)
{
    if (!color.isValid())
        return kWindowColorValue;
    if (color.alpha() == rz::cellparams::SystemColorAlpha)
        return kToolTipColorValue;
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) | (std::uint32_t(color.blue()) << 16);
}

QColor valueColor(std::uint32_t value, bool oldWay)
{
    if (oldWay)
        return value == kOldNoColorValue ? QColor() : QColor(QRgb(value & 0xFFFFFF));
    if (isSystemColorValue(value))
        // A column knows two system colours; any other is shown as the grid's own background.
        return value == kToolTipColorValue ? rz::cellparams::SystemColor(QPalette::ToolTipBase) : QColor();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

int TDBExtGrid::scaleForOwner(int value, bool toScreen) const
{
    if (auto* form = dynamic_cast<TDBExtForm*>(GetOwnerForm(const_cast<TDBExtGrid*>(this))))
        return toScreen ? form->ScaleValue(value) : form->UnscaleValue(value);
    return toScreen ? ScaleByScreenPPI(value, 96) : UnscaleByScreenPPI(value, 96);
}

void TDBExtGrid::SaveGridState(unsigned gridFlags, TBaseRegistryController* store)
{
    const unsigned parts = gridFlags & saveParts_;
    if (!parts || !store)
        return;
    const bool autoFit = autoFit_;
    const QString path = store->GetCurrentPath();
    try {
        store->OpenKey(DefaultSettingsPath, true);
        autoFit_ = false;
        const int n = columns_.Count();
        const auto un = std::size_t(n);
        std::vector<std::int16_t> ids(un), sizes(un), sortIndex(un);
        std::vector<std::uint32_t> colors(un);
        std::vector<std::uint8_t> state(un), align(un), fit(un), wrap(un), order(un);
        QStringList formats, names;
        for (int i = 0; i < n; ++i) {
            const TDBExtGridColumn* c = columns_[i];
            const auto k = std::size_t(i);
            ids[k] = std::int16_t(c->ID());
            sizes[k] = std::int16_t(scaleForOwner(c->Width(), false));
            sortIndex[k] = c->Title.SortIndex;
            colors[k] = colorValue(c->Color);
            state[k] = c->Visible() ? 1 : 0;
            align[k] = std::uint8_t(c->Alignment);
            fit[k] = c->AutoFitColWidth ? 1 : 0;
            wrap[k] = c->WordWrap ? 1 : 0;
            order[k] = std::uint8_t(c->Title.SortMarker);
            formats << c->DisplayFormat;
            names << c->FieldName;
        }
        store->WriteInteger(QStringLiteral("CNum"), n);
        store->WriteBinaryData(QStringLiteral("COrder"), ids.data(), 2 * n);
        // The field names let a load refuse a layout that does not belong to this grid.
        store->WriteString(QStringLiteral("CFields"), names.join(u'\n'));
        if (parts & gspColumnsState) {
            store->WriteString(QStringLiteral("CFormat"), formats.join(u'\n'));
            if (isEnabled() && (!parentWidget() || parentWidget()->isEnabled())) {
                store->WriteBinaryData(QStringLiteral("CColor"), colors.data(), 4 * n);
                store->WriteInteger(kColorKindName, kPlatformColorKind);
            }
            store->WriteBinaryData(QStringLiteral("CSize"), sizes.data(), 2 * n);
            store->WriteBinaryData(QStringLiteral("CState"), state.data(), n);
            store->WriteBinaryData(QStringLiteral("CAlign"), align.data(), n);
            store->WriteBinaryData(QStringLiteral("CAutoFit"), fit.data(), n);
            store->WriteBinaryData(QStringLiteral("CWordWrap"), wrap.data(), n);
        }
        if (parts & gspSortingState) {
            store->WriteBinaryData(QStringLiteral("CSOrder"), order.data(), n);
            store->WriteBinaryData(QStringLiteral("CSIndex"), sortIndex.data(), 2 * n);
        }
        if (parts & gspColumnsState) {
            bool opened = false;
            for (int i = 0; i < n; ++i) {
                TDBExtGridColumn* c = columns_[i];
                if (!c->OnWriteDynProps)
                    continue;
                if (!opened)
                    opened = store->OpenKey(QStringLiteral("AddParams"), true);
                c->OnWriteDynProps(c, c->DynProps, store);
            }
        }
    } catch (...) {
        // An incomplete save is not worth an error: the window closes anyway.
    }
    autoFit_ = autoFit;
    try {
        store->CloseKey();
        store->OpenKey(path, true);
    } catch (...) {
    }
}

void TDBExtGrid::LoadGridState(TBaseRegistryController* store)
{
    if (!store || columns_.Count() == 0)
        return;
    const bool autoFit = autoFit_;
    const QString path = store->GetCurrentPath();
    // Reading a layout writes nothing: a grid without a key of its own has none saved, and its
    // columns stay as the window declared them (the key is made when the layout is saved). A
    // grid without a path keeps its layout in the window's key.
    const bool ownKey = !DefaultSettingsPath.isEmpty();
    if (ownKey) {
        bool opened = false;
        try {
            opened = store->OpenKey(DefaultSettingsPath, false);
        } catch (...) {
            // As a layout that cannot be read.
        }
        if (!opened)
            return;
    }
    bool applied = false;
    applying_ = true;
    try {
        const int stored = store->ValueExists(QStringLiteral("CNum")) && store->ValueExists(QStringLiteral("COrder"))
                               ? store->ReadInteger(QStringLiteral("CNum"))
                               : 0;
        bool foreign = false;
        if (store->ValueExists(QStringLiteral("CFields"))) {
            // A layout is outside input: one that names a field this grid does not show is
            // someone else's, and nothing of it is applied.
            for (const QString& name : store->ReadString(QStringLiteral("CFields")).split(u'\n'))
                if (!name.isEmpty() && !FindColumn(name))
                    foreign = true;
        }
        if (stored > 0 && !foreign) {
            applied = true;
            const int n = std::min(stored, columns_.Count());
            autoFit_ = false;
            const auto un = std::size_t(n);
            std::vector<std::int16_t> ids(un, 0);
            store->ReadBinaryData(QStringLiteral("COrder"), ids.data(), 2 * n);
            int c = columns_[0]->ID();
            for (int i = 0; i < columns_.Count(); ++i)
                c = std::min(c, columns_[i]->ID());
            const int s = *std::min_element(ids.begin(), ids.end());
            const int shift = c < s ? c - s : 0;
            for (int i = 0; i < n; ++i)
                if (TDBExtGridColumn* column = columns_.FindItemID(ids[std::size_t(i)] + shift))
                    columns_.Move(column, i);

            auto readBytes = [&](const QString& name, auto current, auto apply) {
                if (!store->ValueExists(name))
                    return;
                std::vector<std::uint8_t> buffer(un);
                for (int i = 0; i < n; ++i)
                    buffer[std::size_t(i)] = std::uint8_t(current(columns_[i]));
                store->ReadBinaryData(name, buffer.data(), n);
                for (int i = 0; i < n; ++i)
                    apply(columns_[i], buffer[std::size_t(i)]);
            };
            if (store->ValueExists(QStringLiteral("CSOrder"))) {
                readBytes(QStringLiteral("CSOrder"), [](TDBExtGridColumn* col) { return col->Title.SortMarker; },
                          [](TDBExtGridColumn* col, std::uint8_t v) {
                              col->Title.SortMarker = v <= smUpEh ? TSortMarker(v) : smNoneEh;
                          });
                if (store->ValueExists(QStringLiteral("CSIndex"))) {
                    std::vector<std::int16_t> buffer(un);
                    for (int i = 0; i < n; ++i)
                        buffer[std::size_t(i)] = columns_[i]->Title.SortIndex;
                    store->ReadBinaryData(QStringLiteral("CSIndex"), buffer.data(), 2 * n);
                    for (int i = 0; i < n; ++i)
                        columns_[i]->Title.SortIndex = buffer[std::size_t(i)];
                }
            }
            if (store->ValueExists(QStringLiteral("CSize"))) {
                std::vector<std::int16_t> buffer(un);
                for (int i = 0; i < n; ++i)
                    buffer[std::size_t(i)] = std::int16_t(scaleForOwner(columns_[i]->Width(), false));
                store->ReadBinaryData(QStringLiteral("CSize"), buffer.data(), 2 * n);
                for (int i = 0; i < n; ++i)
                    columns_[i]->SetWidth(scaleForOwner(buffer[std::size_t(i)], true));
            }
            readBytes(QStringLiteral("CAlign"), [](TDBExtGridColumn* col) { return col->Alignment; },
                      [](TDBExtGridColumn* col, std::uint8_t v) { col->Alignment = v <= taCenter ? TAlignment(v) : taLeftJustify; });
            readBytes(QStringLiteral("CAutoFit"), [](TDBExtGridColumn* col) { return col->AutoFitColWidth; },
                      [](TDBExtGridColumn* col, std::uint8_t v) { col->AutoFitColWidth = v != 0; });
            readBytes(QStringLiteral("CWordWrap"), [](TDBExtGridColumn* col) { return col->WordWrap; },
                      [](TDBExtGridColumn* col, std::uint8_t v) { col->WordWrap = v != 0; });
            if (store->ValueExists(QStringLiteral("CColor"))) {
                std::vector<std::uint32_t> buffer(un);
                for (int i = 0; i < n; ++i)
                    buffer[std::size_t(i)] = colorValue(columns_[i]->Color);
                store->ReadBinaryData(QStringLiteral("CColor"), buffer.data(), 4 * n);
                const bool oldWay = colorsOfTheOldWay(store, buffer);
                // Compared as platform values, whichever way they were written.
                for (int i = 0; i < n; ++i) {
                    const QColor stored = valueColor(buffer[std::size_t(i)], oldWay);
                    if (colorValue(stored) != colorValue(columns_[i]->Color))
                        columns_[i]->Color = stored;
                }
            }
            if (store->ValueExists(QStringLiteral("CFormat"))) {
                QString text = store->ReadString(QStringLiteral("CFormat"));
                for (int k = 0; !text.isEmpty() && k < columns_.Count(); ++k) {
                    const int lf = text.indexOf(u'\n');
                    columns_[k]->DisplayFormat = lf < 0 ? text : text.left(lf);
                    text = lf < 0 ? QString() : text.mid(lf + 1);
                }
            }
            readBytes(QStringLiteral("CState"), [](TDBExtGridColumn* col) { return col->Visible(); },
                      [](TDBExtGridColumn* col, std::uint8_t v) { col->SetVisible(v != 0); });
            if (store->OpenKey(QStringLiteral("AddParams"), false)) {
                for (int i = 0; i < n; ++i) {
                    TDBExtGridColumn* column = columns_[i];
                    if (!column->OnReadDynProps)
                        continue;
                    column->OnReadDynProps(column, column->DynProps, store);
                    if (column->OnApplayDynProps)
                        column->OnApplayDynProps(column, column->DynProps);
                }
            }
        }
    } catch (...) {
        // A layout that cannot be read stays partly applied; the window opens anyway.
    }
    autoFit_ = autoFit;
    applying_ = false;
    if (applied)
        ColumnsChanged();
    try {
        if (store->GetCurrentPath() != path) {
            store->CloseKey();
            store->OpenKey(path, true);
        }
    } catch (...) {
    }
}
