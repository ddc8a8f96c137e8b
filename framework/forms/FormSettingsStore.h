#pragma once
// The store a window reads its own settings from and writes them to, and the size of the pane a
// splitter gives below (or beside) the main one, which several windows keep there.
#include <QString>

#include <cstdint>
#include <memory>

class QSplitter;
class QWidget;
class TBaseRegistryController;
class TDBExtForm;

// The store the framework passed in when there is one; otherwise the window's own store opened
// at its settings path (the key made when writing). Empty when the own store cannot be opened,
// and then there is nothing to read or write.
class TFormSettingsStore {
public:
    TFormSettingsStore(TDBExtForm& form, TBaseRegistryController* given, bool forSaving);
    // Empty: there is nothing to read or write.
    TFormSettingsStore() = default;
    ~TFormSettingsStore();
    TFormSettingsStore(const TFormSettingsStore&) = delete;
    TFormSettingsStore& operator=(const TFormSettingsStore&) = delete;

    explicit operator bool() const { return store_ != nullptr; }
    TBaseRegistryController* operator->() const { return store_; }
    TBaseRegistryController& operator*() const { return *store_; }

private:
    std::unique_ptr<TBaseRegistryController> own_;
    TBaseRegistryController* store_ = nullptr;
};

// The opening a window's LoadSettings shares: when it was given no store and has no settings
// path, nothing is read and the store is empty; otherwise the base's settings are read first and
// the store of the window's own values is opened as above.
TFormSettingsStore LoadFormSettings(TDBExtForm& form, TBaseRegistryController* store);
// The same for its SaveSettings, which also writes nothing without a flag.
TFormSettingsStore SaveFormSettings(TDBExtForm& form, std::uint8_t flags, TBaseRegistryController* store);

// Reads the saved size of the splitter's second pane (unscaled, `def` when unreadable). When the
// value is there, the second pane gets that size and the first the rest, never less than
// `minFirst` (unscaled); `pane`, when given, is resized along the splitter as well, for a window
// not shown yet. Returns whether the value was there.
bool RestoreSplitterPane(const TDBExtForm& form, TBaseRegistryController& store, const QString& name,
                         std::int32_t def, QSplitter* splitter, std::int32_t minFirst, QWidget* pane = nullptr);
// Writes the size of `pane` along the splitter, unscaled, under `name`.
void SaveSplitterPane(const TDBExtForm& form, TBaseRegistryController& store, const QString& name,
                      const QSplitter* splitter, const QWidget* pane);
