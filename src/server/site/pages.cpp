/*
 * Builds the HTML pages as strings from constant texts. PageOf puts a title and a body into the
 * common frame and style, and WithContact first adds the customer service section to a body. The
 * constant texts go in as markup; of what callers pass, the contact is escaped and the inviter is
 * a number.
 */
#include "server/site/pages.hpp"

#include <fmt/core.h>

namespace lumaloo::server {
namespace {

// Handed to fmt as an argument and not as the format, so its braces stay single.
constexpr std::string_view kStyle = R"css(
body { margin: 0; padding: 24px 12px; min-height: 100vh; box-sizing: border-box; color: #5b3a1e;
       background: linear-gradient(#8fd6ff, #d9f4ff 55%, #9fdc6a); font: 17px/1.75 sans-serif; }
main { max-width: 36em; margin: auto; padding: 12px 28px 24px; background: #fff7e0;
       border: 8px solid #b9773a; border-radius: 28px; box-shadow: 0 6px 0 #7c4a1f; }
h1 { text-align: center; color: #d9662b; }
h2 { margin: 1.2em 0 0; font-size: 1.1em; color: #3f8f2a; }
p { margin: .4em 0; }
.code { text-align: center; font-size: 1.5em; font-weight: bold; user-select: all; overflow-wrap: anywhere; }
button { display: block; margin: 16px auto; padding: 10px 36px; font: bold 20px sans-serif; color: #fff;
         background: #5cbf3a; border: 0; border-radius: 24px; box-shadow: 0 5px 0 #357d20; cursor: pointer; }
button:active { transform: translateY(4px); box-shadow: 0 1px 0 #357d20; }
)css";

// The rate of 10000 coins to 1 yuan is fixed text, so changing the rate elsewhere does not change
// this page.
constexpr std::string_view kUserAgreement = R"html(
<p>欢迎来到 Lumaloo。登陆游戏，即表示你已阅读并同意以下条款。</p>
<h2>一、账号</h2>
<p>首次登陆时，游戏会为你的设备建立账号。使用微信登陆之后，账号只能通过这个微信打开。请妥善保管游戏的数据文件夹，关卡进度和登陆凭证都在其中。</p>
<h2>二、金币与余额</h2>
<p>完整观看视频、每日签到和开启红包可以获得金币，每日次数有限。10000 金币可转换为 1 元余额，不足一分的金币会留在账号里。金币和余额以服务器的记录为准。</p>
<h2>三、提现</h2>
<p><strong>本服务器上的微信登陆和提现都是模拟的，不会支付任何真实的钱款，也不会向你收取任何费用。</strong></p>
<h2>四、邀请好友</h2>
<p>通过你的邀请注册的新玩家会成为你的好友。好友赚到金币时，你会按团长等级获得补贴，好友自己的金币不会因此减少。</p>
<h2>五、公平游戏</h2>
<p>请不要伪造请求、冒用他人账号或干扰服务器。有这些行为的账号可能被停用。</p>
)html";

// Says in fixed words what the server stores and who can see it, so code that stores something new
// calls for a change here too.
constexpr std::string_view kPrivacy = R"html(
<p>Lumaloo 只保存游戏运行所需的信息。服务器默认就在你自己的电脑上运行，这些信息不会离开这台电脑。</p>
<h2>一、服务器保存什么</h2>
<p>设备标识和登陆凭证的摘要（不保存原文）；模拟微信账号的标识和昵称；邀请关系；签到、广告观看、金币、余额和提现的记录。</p>
<h2>二、服务器不保存什么</h2>
<p>游戏的请求里带有设备的品牌、型号和系统版本，服务器不保存它们，也不记录你的网络地址。关卡进度只保存在你的设备上。</p>
<h2>三、剪贴板与图片</h2>
<p>注册时，游戏会读取剪贴板，只在其中有邀请码时把邀请码发给服务器。只有在你点击分享、复制或保存时，游戏才会写入剪贴板或图片文件夹。</p>
<h2>四、谁能看到</h2>
<p>邀请你的玩家能看到你的会员 ID、昵称、注册时间和累计赚到的金币。除此之外，你的信息不会提供给任何人。</p>
<h2>五、删除</h2>
<p>删除游戏的数据文件夹，就会删除这台电脑上的全部信息。如果你使用的是别人运行的服务器，请联系它的客服。</p>
)html";

// This one is a format string: the empty braces take the inviter's id, and any other brace added
// here must be doubled. The button selects the code and copies the selection, and its label
// changes only when the browser reports success.
constexpr std::string_view kInvitation = R"html(
<p>你的好友邀请你一起玩 Lumaloo！复制下面的邀请码，再第一次登陆游戏，你们就会成为好友。</p>
<p class="code" id="code">invite:{}</p>
<button onclick="getSelection().selectAllChildren(document.getElementById('code'));
                 if (document.execCommand('copy')) this.textContent = '已复制'">复制邀请码</button>
)html";

// Makes a text fit to stand between tags. Quotes are left alone, so the result is not meant for
// attribute values. Going byte by byte does not harm UTF-8, since no byte of a longer character
// equals one of these three signs.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        html += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    return html;
}

// The title serves twice, for the browser's tab and as the heading. Neither it nor the body is
// escaped here, so both must come as finished markup.
std::string PageOf(std::string_view title, std::string_view body) {
    return fmt::format(R"html(<!DOCTYPE html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Lumaloo</title>
<style>{1}</style>
<main><h1>{0}</h1>{2}</main>
</html>
)html",
                       title, kStyle, body);
}

std::string WithContact(std::string_view body, std::string_view serviceContact) {
    return fmt::format("{}<h2>联系客服</h2><p>{}</p>", body, Escaped(serviceContact));
}

}  // namespace

std::string UserAgreementPage(std::string_view serviceContact) {
    return PageOf("用户协议", WithContact(kUserAgreement, serviceContact));
}

std::string PrivacyPage(std::string_view serviceContact) {
    return PageOf("隐私协议", WithContact(kPrivacy, serviceContact));
}

std::string ServicePage(std::string_view serviceContact) {
    return PageOf("客服",
                  WithContact("<p>遇到问题时，请把你的会员 ID 和事情的经过告诉我们。</p>", serviceContact));
}

// Player 7 gets the code invite:7. Whether such a player exists is not checked.
std::string InvitationPage(PlayerId inviter) {
    return PageOf("好友邀请", fmt::format(kInvitation, inviter));
}

}  // namespace lumaloo::server
