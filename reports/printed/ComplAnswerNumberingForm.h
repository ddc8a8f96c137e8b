#pragma once
// The number and date of the office's answer to one appeal printed onto a form blank
// ("CANUMB001"), with the documents it answers (the appeal's obtaining ways), at the offsets
// and in the font the user chooses. The documents are a copy in memory read once: the user
// ticks the ones printed and may correct their numbers in place; nothing is written back. The
// dialog stays open after a run; its font, offsets and order are kept in the user's settings.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportParamsDialog.h"
#include "platform/Variants.h"
#include "reports/engine/ReportDialogParts.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QSpinBox;
class TDBFResetSettings;
class TDBFSaveSettings;
class TMemTable;
class TRoradozuroReportEngine;

class TComplAnswerNumberingForm : public TReportParamsDialog {
    Q_OBJECT
public:
    // Raises Exception with the "record not there" text when the appeal cannot be read.
    TComplAnswerNumberingForm(QWidget* owner, const Variant& appealId, TIBDatabase* database);
    ~TComplAnswerNumberingForm() override;

    // The point size of the chosen size item (its index is what the settings keep).
    int FontSize() const;
    // 1 bold, 2 italic, 4 underlined, 8 struck out.
    int FontStyle() const;

    TLazyEdit* DateEdit = nullptr;
    TLazyEdit* NumberEdit = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    TLazyCheckBox* ReverseDocOrderBox = nullptr;
    QSpinBox* TopMarginUpDown = nullptr;
    QSpinBox* LeftMarginUpDown = nullptr;
    QFontComboBox* FontNameBox = nullptr;
    QComboBox* FontSizeEdit = nullptr;
    TLazyCheckBox* BoldBox = nullptr;
    TLazyCheckBox* ItalicBox = nullptr;
    TLazyCheckBox* UnderlineBox = nullptr;
    TLazyCheckBox* StrikeOutBox = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBGActions* acColManagerAction = nullptr;

    std::unique_ptr<TMemTable> ViewDataSet;     // the documents as the grid shows and edits them
    std::unique_ptr<TMemTable> ReportDataSet;   // the ticked ones in print order, during a run

    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void SetSettings(const TDBExtFormSettings& settings) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReadReportParams(TBaseRegistryController& s) override;
    void WriteReportParams(TBaseRegistryController& s) override;
    void PrintReport(TDBActionClass actionClass) override;

private:
    void loadDocuments(const Variant& appealId);
    void run(TDBActionClass actionClass);
    void setFontName(const QString& name);

    TEXIBQuery* appeal_ = nullptr;
    TEXIBQuery* addProperty_ = nullptr;
    TEXIBQuery* user_ = nullptr;
};
