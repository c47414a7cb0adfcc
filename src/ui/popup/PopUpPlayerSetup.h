#pragma once

#include "ui/frame/Loading.h"
#include "ui/widget/Dialog.h"

#include <QImage>

namespace brix {

class PhotoEditor;
class TextInput;

/// The busy indicator while the back end checks a nickname. Exactly one of the callbacks runs.
class ValidateNick final : public Loading {
public:
    ValidateNick(Services& services, const QString& nickname, Callback onValid, Callback onInvalid);
};

/// The guest's sign-up: a nickname, then a photo.
class PopUpPlayerSetup final : public Dialog {
    Q_OBJECT

public:
    explicit PopUpPlayerSetup(Services& services);

signals:
    void complete(const QString& playerName, const QImage& playerIcon);

private:
    void addNicknamePage();
    void addPhotoPage();
    void editNickname();
    void forward();
    void finish(const QImage& icon);
    QString nickname() const;

    Clip& m_content;
    TextInput* m_nickname = nullptr;
    Label* m_info = nullptr;
    PhotoEditor* m_editor = nullptr;
};

} // namespace brix
