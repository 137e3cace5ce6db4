#pragma once

#include "contrast.h"
#include "contrastsettings.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class ColorDropFilter;
class ColorPick;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The contrast check: a text colour and a background colour, their contrast
// ratio and its verdicts, and for a failing pair the nearest colours that pass.
// One of the two may follow the main window's current colour, which the main
// window hands over with followColor. At most one exists; it has no owner
// and does not block the main window. What it is set to is kept in the user's
// settings (ContrastSettings).
class frmContrast : public QWidget
{
    Q_OBJECT

public:
    using Channels = Contrast::Channels;
    using Follows = ContrastSettings::Follows;
    enum Role { Text = 0, Background = 1 };

    // Loads the window if it is closed, with the main window's current colour,
    // then shows it and brings it to the front.
    static frmContrast *showInstance(const Channels &current);
    // Discards the open window, if any.
    static void closeInstance();
    // The open window, or null.
    static frmContrast *instance();

    ~frmContrast() override;
    Q_DISABLE_COPY(frmContrast)

    // The main window's current colour changed. Changes that come together
    // (the three channels of one colour entered) are shown once, when the
    // event loop next runs.
    void followColor(const Channels &current);

    Follows follows() const { return m_follows; }
    Channels color(Role role) const { return m_colors[role]; }
    // The pair as CSS, as "Copy CSS" puts it on the clipboard.
    QString cssText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmContrast(const Channels &current);
    void createControls();
    void createRow(Role role, const QString &caption, QGridLayout *grid, int line);
    void setFocusOrder();

    void setFollows(Follows follows);
    void setHandColor(Role role, const Channels &color);
    void swapColors();
    void takeSuggestion(bool darker);
    void copyCss();
    void pick(Role role);
    void fieldEdited(Role role);
    void fieldFinished(Role role);

    bool isFollowing(Role role) const;
    // The colour the suggestions change.
    Role adjustedRole() const;
    void applyFollowed();
    // Shows the colours, the ratio, the verdicts and the suggestions.
    void refresh();
    void showSuggestions(double ratio);
    void writeField(Role role);
    void save() const;

    struct Row
    {
        QLabel *caption = nullptr;
        QLabel *swatch = nullptr;
        QLineEdit *field = nullptr;
        QPushButton *pick = nullptr;
        QPushButton *takeCurrent = nullptr;
        ColorDropFilter *drops = nullptr;
    };
    struct SuggestionRow
    {
        QLabel *swatch = nullptr;
        QLabel *label = nullptr;
        QPushButton *take = nullptr;
        std::optional<Contrast::Suggestion> suggestion;
    };

    std::array<Row, 2> m_rows;
    std::array<QRadioButton *, 3> m_followButtons{};
    QButtonGroup *m_followGroup = nullptr;
    QPushButton *m_swap = nullptr;
    QFrame *m_sample = nullptr;
    QLabel *m_ratioCaption = nullptr;
    QLabel *m_ratio = nullptr;
    std::array<QLabel *, Contrast::Levels.size()> m_verdicts{};
    QLabel *m_suggestionTitle = nullptr;
    SuggestionRow m_darker;
    SuggestionRow m_lighter;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;

    Follows m_follows = Follows::Text;
    std::array<Channels, 2> m_colors{};
    Channels m_current{};
    bool m_followPending = false;
    // Set while the window writes a field itself, so that the write is not
    // taken for typing.
    bool m_writingField = false;
    // Which role a running pick from the screen is for.
    Role m_pickRole = Background;
    ColorPick *m_colorPick = nullptr;

    static QPointer<frmContrast> s_instance;
};
