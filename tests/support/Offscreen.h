#pragma once

#include <QApplication>

#include <memory>

namespace brix::test {

/// Qt without a display or a sound card, for as long as this lives.
class Offscreen {
public:
    Offscreen();

private:
    int m_argc = 1;
    char m_name[5] = "brix";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

/// Does what the event loop would do between two frames.
void runPendingEvents();

} // namespace brix::test
