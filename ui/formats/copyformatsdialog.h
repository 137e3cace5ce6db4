#pragma once

#include "copyformats.h"

#include <QDialog>

#include <array>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Copy Formats…": the user's copy formats, to add, rename, reorder and
// remove, each template previewed on the current colour as it is typed. A
// template that does not parse shows where and why; Save stays disabled
// while any entry has a fault, so nothing that cannot copy is saved. Long
// templates, previews and faults never widen the dialog: they are cut to its
// width, and a template longer than CopyFormats::MaxTemplateLength is a
// fault.
class CopyFormatsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CopyFormatsDialog(const std::array<int, 3> &colour, QWidget *parent = nullptr);
    Q_DISABLE_COPY(CopyFormatsDialog)

    // The colour the previews show.
    void setColour(const std::array<int, 3> &colour);
    const QList<CopyFormat> &formats() const { return m_formats; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString tooLong();
    void showFormat(int row);
    void nameChanged(const QString &name);
    void templateChanged(const QString &text);
    void addFormat();
    void removeFormat();
    void moveFormat(int step);
    void showPreview();
    void checkAll();
    void save();
    QString fault(int row) const;

    QList<CopyFormat> m_formats;
    std::array<int, 3> m_colour;
    QListWidget *m_list;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QLineEdit *m_name;
    QLineEdit *m_template;
    QLabel *m_preview;
    QLabel *m_problem;
    QDialogButtonBox *m_buttons;
};
