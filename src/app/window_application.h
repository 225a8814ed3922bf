#pragma once

#include <QApplication>

#include <memory>

// The window program's QApplication. Without a display Qt ends a program
// with abort() and advice to reinstall it; instead one line on standard
// error says that no display could be opened and names what works without
// one (varnadel --pdf, varnadel-cli cal), and the program exits with code 1.
// `argc` must outlive the application, as QApplication requires.
std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv);
