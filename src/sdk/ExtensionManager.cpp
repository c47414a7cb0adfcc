/*
 * Looks up the native extensions by id in the platform's table and keeps a plain pointer to each.
 * The table goes on owning them, so it must outlive these pointers.
 */
#include "sdk/ExtensionManager.h"

#include "platform/Platform.h"

namespace brix {

ExtensionContext* ExtensionGetter::getExtension(const Platform& platform, const QString& id)
{
    const auto found = platform.extensions.find(id);
    return found == platform.extensions.end() ? nullptr : found->second.get();
}

void ExtensionManager::init(const Platform& platform)
{
    const QString& maker = platform.system.manufacturer;
    const bool debuggerCanLoad =
        maker.contains("iOS") || maker.contains("Android") || maker.contains("Windows");
    // Under a debugger on a system other than these three, nothing is looked up and the pointers
    // keep the values they had.
    if (platform.system.isDebugger && !debuggerCanLoad)
        return;

    const auto open = [&](const char* id) { return ExtensionGetter::getExtension(platform, id); };
    // The ids must match the table's keys exactly; one that is not found is not reported and only
    // leaves a null pointer.
    ad_adcolony = open("cn.QuillAD.ext.Adcolony");
    ad_admob = open("cn.QuillAD.ext.Admob");
    ad_chartboost = open("cn.QuillAD.ext.Chartboost");
    ad_inmobi = open("cn.QuillAD.ext.Inmobi");
    ad_startapp = open("cn.QuillAD.ext.Startapp");
    ad_vungle = open("cn.QuillAD.ext.Vungle");
    ad_facebook = open("cn.QuillAD.ext.Facebook");
    login_gamecenter = open("cn.QuillMoth.ext.GameCenter");
    login_googleplay = open("cn.QuillMoth.ext.GooglePlay");
    login_facebook = open("cn.QuillMoth.ext.Facebook");
    login_amazon = open("cn.QuillMoth.ext.AmazonLogin");
    login_steam = open("cn.QuillMoth.ext.SteamLogin");
    media_mp3 = open("cn.QuillMoth.ext.MP3");
    native = open("cn.QuillMoth.ext.Native");
    tracker = open("cn.QuillMoth.ext.Tracker");
}

} // namespace brix
