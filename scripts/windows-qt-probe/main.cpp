// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Starts on the platform plugin named by its argument (windows when none
// is), writes and reads a JPEG through the qjpeg plugin, finds the Windows
// styles' plugin, and quits from its event loop. Each failure has an exit code
// of its own; 0 when all held.

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString platform = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("windows");
    if (QGuiApplication::platformName() != platform)
        return 2;

    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG"))
        return 3;
    if (QImage::fromData(jpeg, "JPEG").size() != picture.size())
        return 4;

    if (!QStyleFactory::keys().contains(QLatin1String("windowsvista"), Qt::CaseInsensitive))
        return 5;

    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
