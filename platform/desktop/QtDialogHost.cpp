// The desktop's boxes: Qt dialogs, modal, with buttons in the program's language.

#include "platform/desktop/PlatformDialogHost.h"

#include "platform/desktop/QtText.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget* ActiveParent()
{
    return QApplication::activeWindow();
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
        layout->addWidget(new QLabel(ToQString(prompt), &dialog));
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
