#include "FormFixture.h"

#include <QTest>

namespace bramur::test {

FormFixture::FormFixture()
    : previousDirectory(QDir::currentPath())
{
    const struct {
        const char* name;
        QSize size;
        QColor colour;
    } files[] = {
        {"f1.ico", {65, 65}, Qt::red}, {"f2.ico", {65, 65}, Qt::green}, {"f5.ico", {65, 65}, Qt::blue},
        {"f4.ico", {65, 65}, Qt::yellow}, {"f3.ico", {65, 100}, Qt::magenta}, {"f3b.ico", {65, 100}, Qt::cyan},
    };
    for (const auto& file : files)
        writeFile(path(QString::fromLatin1(file.name)), IconWriter::write(framedSquare(file.size, file.colour)));
    QDir::setCurrent(directory.path());

    form = std::make_unique<TForm1>(
        state, [this](const QString& message) { reports << message; },
        [this] {
            if (draws.empty())
                return 0;
            const int draw = draws.front();
            draws.pop_front();
            return draw;
        });
}

FormFixture::~FormFixture()
{
    form.reset();
    QDir::setCurrent(previousDirectory);
}

void FormFixture::showForm()
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormFixture::putOnShow(Control slot, const char* fileName)
{
    form->loadPicture(slot, fileName);
    form->setVisible(slot, true);
}

} // namespace bramur::test
