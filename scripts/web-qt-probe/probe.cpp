// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// What the game asks of Qt for WebAssembly, in one page: a slot called by a
// QTimer throws and catches a C++ exception, another comes back through
// Qt's delivery of an event, a modal dialog's exec() returns (Asyncify),
// and a picture goes through the JPEG plugin. The page logs its verdict to
// the browser's console and puts it in its title.

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <emscripten.h>

#include <stdexcept>
#include <string>

namespace {

class Thrower : public QWidget {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("thrown through Qt");
        return QWidget::event(event);
    }
};

void tell(const QString& verdict)
{
    const std::string script
        = "document.title = 'web-qt probe: " + verdict.toStdString() + "'; console.log(document.title);";
    emscripten_run_script(script.c_str());
}

QStringList failures(Thrower& thrower)
{
    QStringList failed;
    try {
        throw std::runtime_error("thrown in the slot");
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()) != "thrown in the slot")
            failed << QStringLiteral("the slot's own exception");
    }

    bool caught = false;
    try {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
    } catch (const std::runtime_error&) {
        caught = true;
    }
    if (!caught)
        failed << QStringLiteral("the exception through Qt");

    QDialog dialog;
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        failed << QStringLiteral("the modal dialog");

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer jpeg;
    jpeg.open(QIODevice::ReadWrite);
    QImage back;
    if (!picture.save(&jpeg, "JPEG") || !back.loadFromData(jpeg.data(), "JPEG") || back.size() != picture.size())
        failed << QStringLiteral("the JPEG plugin");
    return failed;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("web-qt probe"));
    label.show();
    Thrower thrower;
    QTimer::singleShot(0, &label, [&] {
        const QStringList failed = failures(thrower);
        tell(failed.isEmpty() ? QStringLiteral("passed")
                              : QStringLiteral("failed: ") + failed.join(QStringLiteral(", ")));
    });
    return QApplication::exec();
}
