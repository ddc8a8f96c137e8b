/*
 * Holds the report unit's user-visible texts and finds them by a string key, or by number for the
 * two PDF entries. The texts stand in a constant array that a hash indexes on the first lookup,
 * and both lookup functions answer an unknown key with an empty string instead of an error.
 */
#include "platform/report/ReportResources.h"

#include "platform/ResourceString.h"

#include <QHash>

namespace {

// One text with its key. The key is fixed and used for lookup only; the text is what the user
// sees.
struct Entry {
    const char* key;
    ResourceString text;
};

// Gives every entry of the table the same first argument, so an entry needs only its text. It is
// undefined after the table.
#define RS(text) ResourceString("ReportResources", text)

// Keys must be unique and are compared exactly, including case: "ODSExport" and "PDFexport" spell
// the ending differently, and a caller has to use the same spelling. Placeholders are filled in by
// the caller with arg(), so a changed text must keep its numbers: ErrTemplateLine expects the line
// as %1, the position as %2 and the message as %3.
const Entry kTexts[] = {
    // Names of the export formats, as the export menus show them.
    {"PDFexport", RS("Файл PDF")},
    {"RTFexport", RS("Документ RTF")},
    {"HTMLexport", RS("Документ HTML")},
    {"XlsOLEexport", RS("Таблиця Excel")},
    {"XlsXMLexport", RS("Таблиця Excel 2003 XML")},
    {"BMPexport", RS("Зображення BMP")},
    {"TIFFexport", RS("Зображення TIFF")},
    {"JPEGexport", RS("Зображення JPEG")},
    {"GIFexport", RS("Зображення GIF")},
    {"CSVexport", RS("Текст CSV")},
    {"ODSExport", RS("Таблиця OpenDocument")},
    {"ODTExport", RS("Текст OpenDocument")},
    // File filters of the save dialogs ("description|pattern").
    {"RTFfilter", RS("Документ RTF (*.rtf)|*.rtf")},
    {"HTMLfilter", RS("Документ HTML (*.html)|*.html")},
    {"XLSfilter", RS("Таблиця Excel (*.xlsx)|*.xlsx")},
    {"XMLfilter", RS("Таблиця Excel 2003 XML (*.xml)|*.xml")},
    {"BMPfilter", RS("Зображення BMP (*.bmp)|*.bmp")},
    {"TIFFfilter", RS("Зображення TIFF (*.tif)|*.tif")},
    {"JPEGfilter", RS("Зображення JPEG (*.jpg)|*.jpg")},
    {"GIFfilter", RS("Зображення GIF (*.gif)|*.gif")},
    {"CSVfilter", RS("Текст CSV (*.csv)|*.csv")},
    {"ODSfilter", RS("Таблиця OpenDocument (*.ods)|*.ods")},
    {"ODTfilter", RS("Текст OpenDocument (*.odt)|*.odt")},
    {"clFP3files", RS("Підготовлені звіти")},
    {"ExportDefaultName", RS("Звіт")},
    {"dsRepFilter", RS("Шаблон звіту (*.fr3)|*.fr3")},
    {"dsComprRepFilter", RS("Стиснений шаблон звіту (*.fr3)|*.fr3")},
    // Preparation and files.
    {"ErrTemplate", RS("Шаблон звіту пошкоджено: %1")},
    {"ErrTemplateLine", RS("Шаблон звіту пошкоджено (рядок %1, позиція %2): %3")},
    {"ErrPrepared", RS("Файл підготовленого звіту пошкоджено: %1")},
    {"ErrRead", RS("Не вдалося прочитати файл \"%1\": %2")},
    {"ErrWrite", RS("Не вдалося записати файл \"%1\": %2")},
    {"ErrObject", RS("Об’єкт \"%1\": %2")},
    {"ErrSyntax", RS("помилка у виразі \"%1\" (позиція %2)")},
    {"ErrUnknownDataSet", RS("невідомий набір даних \"%1\"")},
    {"ErrUnknownField", RS("у наборі даних \"%1\" немає поля \"%2\"")},
    {"ErrUnknownFunction", RS("невідома функція \"%1\"")},
    {"ErrUnknownVariable", RS("невідома змінна \"%1\"")},
    {"ErrArguments", RS("функція \"%1\" не приймає %2 аргумент(ів)")},
    {"ErrNotActive", RS("набір даних \"%1\" не відкрито")},
    {"ErrPrinter", RS("Принтер \"%1\" не знайдено.")},
    {"ErrPrint", RS("Не вдалося надрукувати звіт.")},
    {"DefaultPrinter", RS("За замовчуванням")},
    {"ErrUnknownBand", RS("невідома смуга \"%1\"")},
    {"ErrTooManyPages", RS("Звіт має понад %1 сторінок: його не підготовлено.")},
    {"ErrPdfPasswordChars", RS("Пароль містить символи, які не можна використати в паролі документа PDF.")},
    {"ErrPdfPasswordEncoding", RS("Пароль містить символи, які не підтримує обраний спосіб шифрування. Оберіть шифрування AES 256 bit або пароль з латинських літер і цифр.")},
    // The preview.
    {"SearchCaption", RS("Пошук тексту")},
    {"SearchText", RS("Текст для пошуку:")},
    {"SearchCase", RS("З урахуванням регістру")},
    {"SearchFromStart", RS("З початку звіту")},
    {"SearchFind", RS("Знайти")},
    {"SearchNotFound", RS("Текст \"%1\" не знайдено.")},
    {"Cancel", RS("Скасувати")},
    {"Ok", RS("ОК")},
    {"Outline", RS("Дерево")},
    {"Thumbnails", RS("Ескізи")},
    {"EditCaption", RS("Редагування сторінки %1")},
    {"EditObject", RS("Об’єкт")},
    {"EditText", RS("Текст")},
    {"PageOf", RS("Сторінка %1")},
    // The export options dialog of the filters.
    {"ExportCaption", RS("Експорт: %1")},
    {"ExportPages", RS(" Сторінки ")},
    {"ExportAll", RS("Всі")},
    {"ExportCurrent", RS("Поточна")},
    {"ExportNumbers", RS("Номери")},
    {"ExportNumbersHint", RS("Введіть номери й/або діапазони сторінок, розділені комами. Наприклад, 1,3,5-12")},
    {"ExportOptions", RS(" Опції ")},
    {"ExportOpenAfter", RS("Відкрити після експорту")},
    {"ExportResolution", RS("Роздільна здатність, точок на дюйм")},
    {"ExportSaveAs", RS("Зберегти як")},
    {"ExportBadPages", RS("Помилково вказано номери сторінок.")},
    // The designer.
    {"DesignerCaption", RS("Редагування шаблона звіту")},
    {"DesignerTemplate", RS("Шаблон")},
    {"DesignerPreview", RS("Перегляд")},
    {"DesignerApply", RS("Перевірити")},
    {"DesignerSave", RS("Зберегти")},
    {"DesignerSaveAs", RS("Зберегти як...")},
    {"DesignerClose", RS("Зачинити")},
    {"DesignerModified", RS("Шаблон змінено. Зберегти зміни?")},
    {"DesignerValid", RS("Шаблон не містить помилок.")},
};

#undef RS

// Builds the index once, when first called; C++ guarantees that the initialisation of a local
// static runs only once, even with several threads. The hash stores pointers into kTexts, which
// stay valid because the array lives as long as the program. With a duplicate key the later entry
// would replace the earlier one without notice.
const QHash<QString, const ResourceString*>& table()
{
    static const QHash<QString, const ResourceString*> map = [] {
        QHash<QString, const ResourceString*> m;
        for (const Entry& e : kTexts)
            m.insert(QString::fromLatin1(e.key), &e.text);
        return m;
    }();
    return map;
}

// Kept outside the table and returned by number, so no string key leads to it. The macro is
// already undefined here, hence the full constructor.
const ResourceString kPdfFilter("ReportResources", "Файл PDF (*.pdf)|*.pdf");

} // namespace

// The text is produced by toString() on each call, as the hash holds resource objects and not
// finished strings. An unknown key gives a null QString, so a misspelt key shows up as a blank
// caption.
QString ReportResourceText(const QString& key)
{
    const auto it = table().constFind(key);
    return it == table().constEnd() ? QString() : (*it)->toString();
}

// Serves callers that ask by number: 8707 gives the PDF filter of the save dialog, 8708 the file
// extension with its dot. The extension is a plain literal because it is not text to be
// translated. Any other number gives an empty string.
QString ReportResourceText(int key)
{
    switch (key) {
    case 8707:
        return kPdfFilter;
    case 8708:
        return QStringLiteral(".pdf");
    default:
        return {};
    }
}
