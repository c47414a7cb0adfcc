/*
 * Puts a Qt text editor on the stage inside a painted well. The height given to the constructor
 * decides between a QLineEdit and a QPlainTextEdit, so exactly one of m_line and m_area is set,
 * and text() and setText() go by which. A change of text, typed or set by code, reports a new look
 * to the stage's flats and emits changed().
 */
#include "art/TextInput.h"

#include "art/Paint.h"
#include "art/Panel.h"
#include "stage/Stage.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace brix {
namespace {

// Inclusive: an input 70 high still gets one line and the larger font.
constexpr double tallestLine = 70;

/// The input's widget, which is not painted on its own while the input is drawn flat with what holds it.
class InputProxy final : public QGraphicsProxyWidget {
public:
    explicit InputProxy(Clip& input)
        : QGraphicsProxyWidget(&input)
        , m_stage(input.stage())
    {}

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        if (!m_stage.flats().isDrawnFlat(*this))
            QGraphicsProxyWidget::paint(painter, option, widget);
    }

private:
    const Stage& m_stage;
};

// Window and Base are transparent so that the well painted behind the editor shows through.
QPalette inputPalette()
{
    QPalette colors;
    colors.setColor(QPalette::Window, Qt::transparent);
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, palette::text);
    colors.setColor(QPalette::PlaceholderText, faded(palette::quiet, 0.6));
    colors.setColor(QPalette::Highlight, palette::neutral);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    return colors;
}

} // namespace

TextInput::TextInput(Clip& parent, double width, double height, const Text& placeholder, int maxLength)
    : Clip(parent)
{
    setBox(centredBox(width, height));
    const auto drawWell = [area = box()](QPainter& painter) {
        drawPanel(painter, area, PanelLook::Well, 12);
        strokeRounded(painter, area, 12, faded(palette::brass, 0.45), 1.2);
    };
    add<Picture>({}, box(), drawWell)->setDeaf();

    const bool oneLine = height <= tallestLine;
    QWidget* editor = oneLine ? makeLine(say(placeholder), maxLength) : makeArea(say(placeholder), maxLength);
    editor->setFont(gameFont(oneLine ? 22 : 18));
    editor->setPalette(inputPalette());
    editor->setAttribute(Qt::WA_TranslucentBackground);
    // The proxy will not go below its widget's minimum size, which could otherwise outgrow the box
    // set below.
    editor->setMinimumSize(1, 1);
    editor->setFocus(); // Within its proxy, which otherwise has nobody to hand the input method to.

    auto* proxy = new InputProxy(*this);
    // The proxy takes over the editor, which must not have a parent widget; the proxy itself
    // belongs to this input.
    proxy->setWidget(editor);
    stage().embedWidget(*proxy);
    proxy->setGeometry(box().adjusted(12, 6, -12, -6));
    setFlag(ItemIsFocusable);
    setFocusProxy(proxy);
}

QWidget* TextInput::makeLine(const QString& placeholder, int maxLength)
{
    m_line = new QLineEdit;
    m_line->setFrame(false);
    m_line->setMaxLength(maxLength);
    m_line->setPlaceholderText(placeholder);
    connect(m_line, &QLineEdit::textChanged, this, [this] {
        stage().flats().lookChanged(*this);
        emit changed();
    });
    connect(m_line, &QLineEdit::returnPressed, this, &TextInput::submitted);
    return m_line;
}

QWidget* TextInput::makeArea(const QString& placeholder, int maxLength)
{
    m_area = new QPlainTextEdit;
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setPlaceholderText(placeholder);
    connect(m_area, &QPlainTextEdit::textChanged, this, [this, maxLength] {
        // QPlainTextEdit has no length limit of its own. Cutting the text runs this handler again,
        // and that inner call emits changed(): with a limit of 200, pasting up to 205 characters
        // never announces the 205. The cut also moves the cursor to the end and clears the undo
        // history.
        if (text().size() > maxLength)
            setText(text().left(maxLength));
        else
            emit changed();
        stage().flats().lookChanged(*this);
    });
    return m_area;
}

QString TextInput::text() const
{
    return m_line ? m_line->text() : m_area->toPlainText();
}

void TextInput::setText(const QString& text)
{
    if (m_line) {
        m_line->setText(text);
    } else {
        m_area->setPlainText(text);
        // setPlainText() leaves the cursor at the start, while QLineEdit::setText() already puts
        // it at the end.
        m_area->moveCursor(QTextCursor::End);
    }
}

void TextInput::focus()
{
    // Given this reason, a QLineEdit selects its whole text, so that typing replaces it.
    focusProxy()->setFocus(Qt::TabFocusReason);
}

} // namespace brix
