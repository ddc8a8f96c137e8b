#pragma once
// The grid options of the user and how a grid's layout is kept in a settings store: one
// sub-key per grid (its DefaultSettingsPath) holding one value per property for all columns
// (order, widths at 96 pixels per inch, formats, colours, visibility, alignment, auto-fit,
// word wrap, sort markers), plus the field names of the columns, so that a layout that does
// not belong to the grid is refused. The grid's SaveGridState and LoadGridState live here.
class TBaseRegistryController;

// The grid options of the user: one framework-wide instance, copied by every new grid.
struct TDBExtGridSettings {
    bool AutoFitColWidths = false;
    bool SaveColumnsState = true;
    bool SaveSortingState = true;
    bool ShowHiddenColsForSorting = false;

    TDBExtGridSettings() { SetDefaults(); }
    void SetDefaults();
    TDBExtGridSettings& operator=(const TDBExtGridSettings& other) = default;
    TDBExtGridSettings(const TDBExtGridSettings& other) = default;
    // Options absent from the store return to their defaults. Nothing for a null store.
    void Load(TBaseRegistryController* store);
    // Options equal to their defaults are removed from the store.
    void Save(TBaseRegistryController* store) const;
};

extern TDBExtGridSettings DefaultGridSettings;
