#pragma once
// Keys as a user sends them: to the widget that has the keyboard focus, one key at a time, with
// the event loop running in between.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace pardex::test {

// The widget that takes the next key; fails the test when nothing has the focus.
inline QWidget* KeyTarget()
{
    QWidget* target = QApplication::focusWidget();
    EXPECT_NE(target, nullptr) << "no widget has the keyboard focus";
    return target;
}

// The press and the release each go to the widget that has the focus when they arrive: a press
// that moves the focus sends its release elsewhere, as the keyboard does.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* target = KeyTarget())
        QTest::keyPress(target, key, modifiers);
    QCoreApplication::processEvents();
    if (QWidget* target = KeyTarget())
        QTest::keyRelease(target, key, modifiers);
    QCoreApplication::processEvents();
}

inline void TypeCharacter(char character)
{
    if (QWidget* target = KeyTarget())
        QTest::keyPress(target, character);
    QCoreApplication::processEvents();
    if (QWidget* target = KeyTarget())
        QTest::keyRelease(target, character);
    QCoreApplication::processEvents();
}

} // namespace pardex::test
