// The desktop's boxes: Qt dialogs, modal, with buttons in the program's language.

#include "platform/desktop/PlatformDialogHost.h"

#include "platform/desktop/QtText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

QWidget* ActiveParent()
{
    return QApplication::activeWindow();
}

// A box's text is wrapped to at most half the width of the screen the box
// opens on, so that the box and its buttons stay within the screen.
int LongestLine(QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 2 : QWIDGETSIZE_MAX;
}

// The text broken into lines no wider than width: at blanks where it can,
// and within a word, such as a long directory name, where it must. Every
// character stays, in order; only line ends are added.
QString Wrapped(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines.join('\n');
}

void NameButtons(QMessageBox& box)
{
    box.button(QMessageBox::Ok)->setText(ToQString(OkButtonText()));
}

void NameButtons(QDialogButtonBox& buttons)
{
    buttons.button(QDialogButtonBox::Ok)->setText(ToQString(OkButtonText()));
    buttons.button(QDialogButtonBox::Cancel)->setText(ToQString(CancelButtonText()));
}

class DesktopDialogHost : public DialogHost {
public:
    void ShowMessage(const std::string& title, const std::string& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok, ActiveParent());
        NameButtons(box);
        box.exec();
    }

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override
    {
        QDialog dialog(ActiveParent());
        dialog.setWindowTitle(ToQString(caption));
        auto* layout = new QVBoxLayout(&dialog);
        auto* label = new QLabel(&dialog);
        label->setText(Wrapped(ToQString(prompt), label->font(), LongestLine(dialog.parentWidget())));
        layout->addWidget(label);
        auto* field = new QLineEdit(&dialog);
        field->setMaxLength(InputBoxMaxLength);
        field->setText(ToQString(defaultText));
        field->setMinimumWidth(300);
        layout->addWidget(field);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        NameButtons(*buttons);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        if (dialog.exec() == QDialog::Accepted)
            return field->text().toStdString();
        return defaultText;
    }

    void ShowError(const std::string& title, const std::string& text) override
    {
        QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok, ActiveParent());
        NameButtons(box);
        box.exec();
    }
};

} // namespace

DialogHost& PlatformDialogHost()
{
    static DesktopDialogHost host;
    return host;
}
