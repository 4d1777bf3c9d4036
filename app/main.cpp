#include "ErrorReport.h"
#include "GameState.h"
#include "Pictures.h"
#include "TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Брамур"));
    // Ties the window to the installed desktop entry, for docks and Wayland.
    QApplication::setDesktopFileName(QStringLiteral(BRAMUR_APP_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(bramur::Pictures::windowIcon())));

    bramur::ErrorReport errorReport;
    bramur::TForm1 form(bramur::gameState, [&](const QString& message) { errorReport.report(message); });
    form.show();
    return application.exec();
}
