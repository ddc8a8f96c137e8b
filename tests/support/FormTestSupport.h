#pragma once
// A sample data window, its filter and a stand-in grid for the tests of the base form and its
// actions, a small MDI main window that owns them as the application's main window does, and
// the doubles of windows that other windows open.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace formtest {

inline const QString kSamplePath = QStringLiteral("Software\\RzFormTests\\Sample");

// Lets the windows that closed free themselves, as the event loop would.
inline void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The object name of the control that has the focus in the window, empty when none has it.
inline QString FocusedName(QWidget* window)
{
    QWidget* w = window->focusWidget();
    return w ? w->objectName() : QString();
}

// A card double that a launcher shows modally and the user closes at once with this result
// (OK 1, Cancel 2).
inline TDBExtForm* CardClosedWith(int result)
{
    auto* card = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr);
    QTimer::singleShot(0, card, [card, result] {
        card->ExecResult = result;
        card->close();
    });
    return card;
}
inline TDBExtForm* CardClosedWithOk() { return CardClosedWith(1); }

// A window double the dispatcher or a launcher opens that has already closed with this result
// (OK 1, Cancel 2, none 0); it frees itself when the event loop next turns.
inline TDBExtForm* ClosedWindow(int result = 0)
{
    auto* window = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr);
    window->ExecResult = result;
    window->deleteLater();
    return window;
}

// The main window with its MDI area.
class MdiHost : public QMainWindow {
public:
    MdiHost()
    {
        area = new QMdiArea(this);
        setCentralWidget(area);
        resize(1000, 800);
        SetMainForm(this);
    }
    ~MdiHost() override
    {
        if (GetMainForm() == this)
            SetMainForm(nullptr);
    }
    QMdiArea* area;
};

// A filter with one main and one extended value.
class SampleFilter : public TDBFormFilter {
public:
    SampleFilter() : TDBFormFilter(nullptr, false) {}
    QString Main;
    QString Extended;
    QList<std::uint8_t> ClearCalls;

    void Clear(std::uint8_t extendedToo, bool reload) override
    {
        ClearCalls << extendedToo;
        Main.clear();
        if (extendedToo)
            Extended.clear();
        TDBFormFilter::Clear(extendedToo, reload);
    }
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t withExtended) override
    {
        if (!store)
            return;
        store->ReadStringDef(QStringLiteral("Main"), Main, QString());
        if (withExtended)
            store->ReadStringDef(QStringLiteral("Extended"), Extended, QString());
    }
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override
    {
        if (groups & fvgMainValues)
            store->WriteString(QStringLiteral("Main"), Main);
        if (groups & fvgExtendedValues)
            store->WriteString(QStringLiteral("Extended"), Extended);
    }
    std::unique_ptr<TDBFormFilter> Clone() const override
    {
        auto copy = std::make_unique<SampleFilter>(*this);
        copy->TemplateStore = nullptr;
        return copy;
    }
};

// A grid that records what the window asks of it.
class FakeGrid : public QWidget, public rz::forms::FormGrid {
public:
    explicit FakeGrid(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int InitCalls = 0;
    int LoadCalls = 0;
    QList<unsigned> SavedFlags;
    bool ColumnsOption = true;
    bool SortingOption = true;

    void InitColumnsDynProps() override { ++InitCalls; }
    void LoadGridState(TBaseRegistryController*) override { ++LoadCalls; }
    void SaveGridState(unsigned flags, TBaseRegistryController*) override { SavedFlags << flags; }
    bool SaveColumnsStateOption() const override { return ColumnsOption; }
    bool SaveSortingStateOption() const override { return SortingOption; }
    QWidget* GridWidget() override { return this; }
};

// What a sample window was asked, in order.
struct HookLog {
    QStringList calls;
};

class SampleForm : public TDBExtForm {
public:
    SampleForm(QWidget* owner, bool modal, HookLog* log = nullptr, bool withFilters = true,
               QString path = kSamplePath, TDBFormFilter* openParams = nullptr)
        : TDBExtForm(owner, false, nullptr, nullptr, -1, modal, openParams), log_(log),
          path_(std::move(path))
    {
        if (withFilters)
            Filters = new SampleFilter;
        resize(300, 200);
    }

    SampleFilter* Filter() const { return static_cast<SampleFilter*>(Filters); }

    bool Valid = true;
    QString TemplatesName;
    std::uint8_t ExtraFlags = 0;
    bool WasMdiChildWhenLoaded = false;
    bool ExtendedActive = false;
    bool ShowExtendedAnswer = false;
    bool RaiseInHook = false;
    int Count = 0;

    QString GetSettingsPath(bool) override { return path_; }
    QString GetTemplatesName() override { return TemplatesName; }
    bool ValidateFilters(TDBFormFilter*) override { return Valid; }
    bool IsExtendedFilterActive() override { return ExtendedActive; }
    bool ShowExtendedFilter() override
    {
        note(QStringLiteral("ShowExtendedFilter"));
        return ShowExtendedAnswer;
    }
    void SetSettings(const TDBExtFormSettings&) override { SaveFlags |= ExtraFlags; }
    void LoadSettings(TBaseRegistryController* store) override
    {
        WasMdiChildWhenLoaded = MdiSubWindow() != nullptr;
        note(QStringLiteral("LoadSettings"));
        TDBExtForm::LoadSettings(store);
    }
    void QueryData(TDBFormFilter*, const Variant&, QObject* sender, bool) override
    {
        note(sender == this ? QStringLiteral("QueryData(self)") : QStringLiteral("QueryData"));
    }
    void ApplyFilters(TDBFormFilter*) override { note(QStringLiteral("ApplyFilters")); }
    void BeforeAction() override { note(QStringLiteral("BeforeAction")); }
    void AfterAction() override { note(QStringLiteral("AfterAction")); }
    void SetShowMainButtons(bool show) override
    {
        if (show == MainButtonsShown)
            return;
        note(show ? QStringLiteral("ShowMainButtons") : QStringLiteral("HideMainButtons"));
        MainButtonsShown = show;
    }
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*) override
    {
        note(QStringLiteral("DoRecordAction:") + QString::fromLatin1(actionClass.name()));
        if (RaiseInHook)
            throw Exception(QStringLiteral("hook failed"));
    }
    void DoLocalReportAction(TDBActionClass, TDBFCustomAction* action) override
    {
        note(QStringLiteral("DoLocalReportAction"));
        if (RaiseInHook)
            throw Exception(QStringLiteral("hook failed"));
        if (Count >= 0) {
            auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
            report->FormatMessage({Count});
            report->SetMessageReady(true);
        }
    }
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*) override
    {
        note(QStringLiteral("DoOtherAction:") + QString::fromLatin1(actionClass.name()));
    }
    void ClearFilters() override
    {
        note(QStringLiteral("ClearFilters"));
        TDBExtForm::ClearFilters();
    }
    void ShowFormTemplates() override { note(QStringLiteral("ShowFormTemplates")); }
    void SaveSettingsAsTemplate() override { note(QStringLiteral("SaveSettingsAsTemplate")); }

private:
    void note(const QString& call)
    {
        if (log_)
            log_->calls << call;
    }
    HookLog* log_;
    QString path_;
};

// The default settings for a test, restored afterwards.
class DefaultSettingsScope {
public:
    DefaultSettingsScope() : saved_(DefaultFormSettings) { DefaultFormSettings.SetDefaults(); }
    ~DefaultSettingsScope() { DefaultFormSettings = saved_; }

private:
    TDBExtFormSettings saved_;
};

// A store opened at a path (created), for preparing and checking saved states.
inline std::unique_ptr<TWinRegistryController> StoreAt(const QString& path, bool create = true)
{
    auto store = std::make_unique<TWinRegistryController>();
    if (!store->OpenKey(path, create))
        return nullptr;
    return store;
}

} // namespace formtest
