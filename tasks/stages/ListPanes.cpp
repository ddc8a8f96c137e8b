/*
 * Builds the nested panels, boxes and layouts that the task windows put their lists into.
 */
#include "tasks/stages/ListPanes.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

QGroupBox* NewBoxedPane(QWidget*& panel, const char* name, const QString& caption, const QString& hint)
{
    // The panel has no parent yet; the caller must place it in a splitter or layout.
    panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    auto* box = new QGroupBox(caption, panel);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    new QVBoxLayout(box);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return box;
}

QWidget* NewMainPanel(QWidget* window, std::initializer_list<QWidget*> parts)
{
    auto* panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("MainPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only the last part gets stretch 1: three parts get 0, 0, 1.
    for (QWidget* part : parts)
        layout->addWidget(part, part == *(parts.end() - 1) ? 1 : 0);
    return panel;
}
