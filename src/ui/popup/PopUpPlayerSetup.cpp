/*
 * Leads a guest through two pages that lie side by side in one clip and slide behind a fixed mask.
 * The nickname goes to the back end first, and only an accepted one brings the photo page into
 * view. There the player frames a photo or skips it, and finish() closes the dialog and then emits
 * complete with both results.
 */
#include "ui/popup/PopUpPlayerSetup.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/TextInput.h"
#include "online/Online.h"
#include "sdk/Moth.h"
#include "ui/widget/PhotoEditor.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

// Wider than the 620 of the dialog, so that the page not in use lies wholly outside the window.
constexpr double pageDistance = 650;
constexpr int longestNickname = 20;

// The outer clip masks and stays still, while the inner one is returned to be moved. The inset of
// 2 keeps sliding pages off the dialog's edge.
Clip& addWindow(Clip& dialog)
{
    Clip& window = dialog.add<Clip>({});
    window.setBox(dialog.box().adjusted(2, 2, -2, -2));
    window.maskParts();
    return window.add<Clip>("content");
}

} // namespace

ValidateNick::ValidateNick(Services& services, const QString& nickname, Callback onValid, Callback onInvalid)
    : Loading(services)
{
    services.online.backEnd.validateNick(
        nickname, this,
        [this, onValid = std::move(onValid), onInvalid = std::move(onInvalid)](bool accepted) {
            // The busy indicator goes before the callback runs, as a rejection hands the focus
            // back to the nickname field.
            deleteMe();
            (accepted ? onValid : onInvalid)();
        });
}

PopUpPlayerSetup::PopUpPlayerSetup(Services& services)
    : Dialog(services, {.width = 620, .height = 430, .narrowShare = 0.75})
    , m_content(addWindow(*this))
{
    addNicknamePage();
    addPhotoPage();
    m_nickname->focus();
}

void PopUpPlayerSetup::addNicknamePage()
{
    addLogo(m_content, services().platform.system).setY(-140);
    m_content
        .add<Label>({}, Text{"What shall we call you?", "请问怎么称呼？"},
                    TextStyle{.size = 24, .bold = true})
        .at(0, -26);
    m_nickname =
        &m_content.add<TextInput>("nickname", 420, 56, Text{"Nickname", "昵称"}, longestNickname).at(0, 34);
    m_info =
        &m_content.add<Label>("info", Text(), TextStyle{.size = 16, .color = palette::warning}).at(0, 84);
    taps().on(m_content.add<Button>("forward", Text{"Next", "下一步"}, ButtonStyle{.width = 220}).at(0, 146),
              [this] { forward(); });
    connect(m_nickname, &TextInput::submitted, this, &PopUpPlayerSetup::forward);
}

void PopUpPlayerSetup::addPhotoPage()
{
    Clip& page = m_content.add<Clip>({}).at(pageDistance, 0);
    page.add<Label>({}, Text{"Choose your picture", "选择你的头像"},
                    TextStyle{.size = 30, .bold = true, .color = palette::brass})
        .at(0, -168);
    taps().on(page.add<RoundButton>("backward", glyph::left).at(-264, -170), [this] {
        // Ignores taps during a slide, so that two slides never compete for the same clip. The
        // field is unlocked only once its page is back.
        if (!m_content.isTweening())
            m_content.tween(0.3).x(0).then([this] { editNickname(); });
    });
    taps().on(page.add<Button>("skip", Text{"Skip", "跳过"}, ButtonStyle{Tone::Dark}).at(-110, 152),
              [this] { finish(defaultPortrait()); });
    Button& ok = page.add<Button>("ok", Text{"OK", "确定"}).at(110, 152);
    taps().on(ok, [this] { finish(m_editor->framed()); });

    m_editor = &page.add<PhotoEditor>({}, services(), taps(), defaultPortrait()).at(0, -14);
    // Without a photo only Skip can finish; the first photoTaken signal enables OK.
    ok.setEnabled(m_editor->hasPhoto());
    connect(m_editor, &PhotoEditor::photoTaken, &ok, [&ok] { ok.setEnabled(true); });
}

QString PopUpPlayerSetup::nickname() const
{
    return m_nickname->text().trimmed();
}

// Undoes the lock that forward() puts on the field, after a rejection or on the way back from the
// photo page.
void PopUpPlayerSetup::editNickname()
{
    m_nickname->setEnabled(true);
    m_nickname->focus();
}

void PopUpPlayerSetup::forward()
{
    // The name is trimmed, so spaces alone count as empty and are not sent.
    if (nickname().isEmpty())
        return m_nickname->focus();

    m_nickname->setEnabled(false); // What is checked is what is kept.
    const auto onValid = [this] {
        m_info->setText({});
        // The picker waits for the end of the slide, when the photo page is in place.
        if (!m_content.isTweening())
            m_content.tween(0.5).x(-pageDistance).then([this] { m_editor->openPicker(); });
    };
    const auto onInvalid = [this] {
        m_info->setText({"Invalid nickname!", "昵称不合法！"});
        editNickname();
    };
    // The answer comes later, so both callbacks are tied to the life of this dialog.
    services().open<ValidateNick>(nickname(), whileAlive(this, onValid), whileAlive(this, onInvalid));
}

void PopUpPlayerSetup::finish(const QImage& icon)
{
    // Name and picture are copied, because the signal is emitted from the closing callback and
    // icon is only a reference.
    close([this, name = nickname(), icon] { emit complete(name, icon); });
}

} // namespace brix
