#pragma once

#include <QIcon>
#include <QImage>

#include <functional>
#include <initializer_list>

// An icon holding one picture drawn at several pixel sizes, so that it stays sharp on a HiDPI
// screen (where Qt asks for the logical size times the device pixel ratio) and wherever a
// desktop shows it larger, such as a task bar.
QIcon iconSet(const std::function<QImage(int size)> &draw, std::initializer_list<int> sizes);

// The same picture at the logical size and at twice it (a 1.5 screen scales the larger down).
QIcon scaledIconSet(const std::function<QImage(int size)> &draw, int logicalSize);
