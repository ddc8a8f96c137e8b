#pragma once
// What stands in for the printer layer: the process-wide list of printers with its current one,
// and the printer object the dialogs set up and print through. Sizes and borders are in
// millimetres as oriented; the user-defined paper is number 256; a page is drawn on a painter
// in device pixels whose origin is the corner of the printable area.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace printing {

constexpr int UserPaper = 256;

struct TPaper {
    QString Name;
    int Number = 0;
};

class TPrinter {
public:
    virtual ~TPrinter() = default;

    virtual QString Name() const = 0;
    virtual std::vector<TPaper> Papers() const = 0;
    virtual int Paper() const = 0;
    virtual double PaperWidth() const = 0;
    virtual double PaperHeight() const = 0;
    virtual double LeftMargin() const = 0;
    virtual double TopMargin() const = 0;
    virtual double RightMargin() const = 0;
    virtual double BottomMargin() const = 0;
    virtual QPoint DPI() const = 0;
    virtual int Orientation() const = 0;   // 0 portrait, 1 landscape
    // Takes effect at once: paper, size and borders then describe the new paper.
    virtual void SetPrintParams(int paper, double width, double height, int orientation, int copies) = 0;
    virtual void PropertiesDlg(QWidget* owner) = 0;
    // False, after its own message, when the device reports no resolution.
    virtual bool UpdateDeviceCaps() = 0;
    virtual bool Initialized() const = 0;
    virtual void Init() = 0;
    virtual void SetTitle(const QString& title) = 0;
    // One job; each step may throw.
    virtual void BeginDoc() = 0;
    virtual void BeginPage() = 0;
    virtual QPainter* Canvas() = 0;
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;

    int PaperNameToNumber(const QString& name) const;
    int PaperIndex(int number) const;   // -1 when the printer has no such paper
};

// The process's printers, the system's by default.
class TPrinters {
public:
    static TPrinters& Instance();

    QStringList Printers() const;
    int PrinterIndex() const { return index_; }
    void SetPrinterIndex(int index);
    TPrinter* Printer() const;   // the current one; null without printers
    // Replaces the list (the tests' printers); the current one becomes the first.
    void Assign(std::vector<std::unique_ptr<TPrinter>> printers);

private:
    TPrinters();
    std::vector<std::unique_ptr<TPrinter>> printers_;
    int index_ = -1;
};

} // namespace printing
