// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "ControlTable.h"
#include "Game.h"
#include "GameState.h"
#include "WindowOperations.h"

#include <QScrollArea>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace bramur {

class TButton;
class TImage;
class TLabel;
class TTimer;

// The game's one window: the 800 by 600 scene with its 20 controls, built
// from the roster, on a surface that scrolls when the window is smaller and
// sits in the top-left corner when it is larger. It is the Game's window:
// every handler runs inside a catch-all that hands the error's message to
// the error report, so no exception ever reaches Qt's event loop.
class TForm1 : public QScrollArea, public WindowOperations {
    Q_OBJECT

public:
    using ErrorReporter = std::function<void(const QString& message)>;
    using RandomDraw = std::function<int()>;

    static constexpr QSize clientSize{clientWidth, clientHeight};
    static constexpr QPoint initialPosition{windowLeft, windowTop};

    // Builds the window and its controls, then runs FormCreate. The window
    // is not shown.
    TForm1(GameState& state, ErrorReporter reportError, RandomDraw draw = {});
    ~TForm1() override;

    // WindowOperations
    void setTimerEnabled(Control timer, bool enabled) override;
    std::uint32_t timerInterval(Control timer) const override;
    void setTimerInterval(Control timer, std::uint32_t milliseconds) override;
    void setVisible(Control control, bool visible) override;
    void setCaption(Control label, std::string_view text) override;
    void loadPicture(Control slot, std::string_view fileName) override;
    int randomDraw() override;
    using QScrollArea::setVisible;

    // The event handlers, as the controls' events are bound to them.
    void Image2Click(Control sender);
    void Timer1Timer(Control sender);
    void FormCreate(Control sender);
    void Button1Click(Control sender);
    void Timer2Timer(Control sender);
    void Button2Click(Control sender);
    void Button3Click(Control sender);
    void Timer4Timer(Control sender);
    void Image5Click(Control sender);
    void Button4Click(Control sender);

    // The controls, by name.
    QWidget* surface() const { return client; }
    QWidget* widget(Control control) const;
    TImage* image(Control control) const;
    TLabel* label(Control control) const;
    TButton* button(Control control) const;
    TTimer* timer(Control control) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void bindEvents();
    void connectEvent(Control control, const std::function<void()>& handle);
    // Any callable: a std::function here would allocate at every event.
    template <typename Handler>
    void dispatch(const Handler& handler);
    void applyVisibility();

    Game game;
    ErrorReporter reportError;
    RandomDraw draw;
    QWidget* client;
    std::array<QObject*, controlCount> controls{};
    // Controls shown and hidden by the running handler, in order.
    bool inHandler = false;
    std::vector<std::pair<Control, bool>> visibilityChanges;
};

} // namespace bramur
