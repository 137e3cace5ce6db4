#pragma once

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Listens to every change signal of the colour editor: the texts of the six
// fields and the values of the three sliders. changed() names the controls that
// signalled, so a test that expects no change shows which one did change.
class EditorSpies
{
public:
    explicit EditorSpies(const QWidget &window)
    {
        for (int c = 0; c < 3; ++c) {
            watch<QLineEdit>(window, QStringLiteral("Text1_%1").arg(c), &QLineEdit::textChanged);
            watch<QLineEdit>(window, QStringLiteral("Text2_%1").arg(c), &QLineEdit::textChanged);
            watch<QScrollBar>(window, QStringLiteral("HScroll1_%1").arg(c),
                              &QScrollBar::valueChanged);
        }
    }
    Q_DISABLE_COPY(EditorSpies)

    // The names of the controls that signalled a change and of any that could
    // not be watched, separated by commas; empty when all is quiet.
    QString changed() const
    {
        QStringList names = m_missing;
        for (const Watched &watched : m_watched) {
            if (watched.spy->count() > 0)
                names << watched.name;
        }
        return names.join(QStringLiteral(", "));
    }

private:
    template<typename Widget, typename Signal>
    void watch(const QWidget &window, const QString &name, Signal signal)
    {
        auto *widget = window.findChild<Widget *>(name);
        if (!widget) {
            m_missing << name + QStringLiteral(" (missing)");
            return;
        }
        m_watched.push_back({name, std::make_unique<QSignalSpy>(widget, signal)});
    }

    struct Watched
    {
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Watched> m_watched;
    QStringList m_missing;
};
