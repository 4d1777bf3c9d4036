// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FormFixture.h"

#include "FaceTable.h"

#include <QTest>

#include <array>

namespace bramur::test {

// The six pictures are written, then the current directory moves, then the form is built, so the
// bare names later given to loadPicture are found among those files.
FormFixture::FormFixture()
    : previousDirectory(QDir::currentPath())
{
    // Colours far apart, so that a test can tell the faces from each other.
    const auto colours = std::to_array<QColor>({Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan});
    static_assert(std::size(colours) == faceTable.size());
    for (std::size_t i = 0; i < faceTable.size(); ++i) {
        const FaceFile& face = faceTable[i];
        const QString name = QString::fromLatin1(face.name.data(), qsizetype(face.name.size()));
        writeFile(path(name), IconWriter::write(framedSquare({face.width, face.height}, colours[i])));
    }
    QDir::setCurrent(directory.path());

    form = std::make_unique<TForm1>(
        state, [this](const QString& message) { reports << message; },
        [this] {
            // An empty script draws 0 instead of failing. Draws count from zero and rolls from
            // one, so a test queues 16 for roll 17.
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
    // Restored before the members go: QTemporaryDir removes its directory when destroyed, and
    // Windows refuses to remove a process's current directory.
    QDir::setCurrent(previousDirectory);
}

void FormFixture::showForm()
{
    form->show();
    form->activateWindow();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormFixture::putOnShow(Control slot, std::string_view fileName)
{
    form->loadPicture(slot, fileName);
    form->setVisible(slot, true);
}

} // namespace bramur::test
