#pragma once

#include "platform/Text.h"

namespace brix {

class Random;
struct SimState;

/// The longer and shared texts. They are joined without separators, so they carry their own blanks.
namespace Localization {

// Snooker training and its result screen.
inline const Text str_foul{"Foul: ", "犯规，罚掉"};
inline const Text str_minute{" points", "分"};
inline const Text str_contbreak{"Streak: ", "连续得分："};
inline const Text str_singlebreak{"Break: ", "单杆："};
inline const Text str_remain{"Remain：", "台面剩余："};
inline const Text str_failmission{"Level Failed!", "任务失败！"};
inline const Text str_finimission{"Level Completed!", "任务完成！"};
inline const Text str_finimatch{"Session Over!", "本盘结束！"};
inline const Text str_allpotted{"All ball potted!", "所有球都成功入袋了！"};
inline const Text str_great{"Great!", "太棒了！"};
inline const Text str_allmissionfinished{"You finished all levels!", "你已经完成了所有的任务！"};
inline const Text str_strong{"Awesome!", "你太厉害了！"};
inline const Text str_perfectcue{"You achieved a maximum break!", "你刚刚打出了非常完美的一杆！"};
inline const Text str_ratingmax{"God", "神迹"};

// Online matches.
inline const Text str_you{"You ", "你"};
inline const Text str_op{"Opponent ", "对手"};
inline const Text str_youopen{"You open break.", "你开球！"};
inline const Text str_opopen{"Opponent open break.", "对手开球！"};
inline const Text str_mebreak{"You break.", "你击球"};
inline const Text str_opbreak{"Opponent break.", "对手击球"};
inline const Text str_duce{"Duce,respot black ball.", "平分，争黑球！"};
inline const Text str_metimealert{"You time up. Triple timeup losing the match!",
                                  "你超时，超时3次将输掉比赛！"};
inline const Text str_metimeuplost{"You time up for 3 times. Lose the match!", "你超时3次，输掉比赛！"};
inline const Text str_byebye{" quitted game!", "退出了游戏！"};
inline const Text str_playagain{" play again!", "再来一局！"};
inline const Text str_score{"Score: ", "积分："};

/// The rules of the two quick-fire modes.
inline const Text str_poolguide{"Pot the balls as fast as you can before time runs out!\n"
                                "When you are down to one ball you'll receive a new rack with other balls. "
                                "For each ball potted in Rack 1 you  get 10's bonus, 9's in Rack 2, Rack "
                                "3-8's etc. Pottin the cue ball at any time will result penalty of 30's",
                                "在时间耗尽前快速打进所有球！\n"
                                "当只剩1个球的时候，其他球重新摆位，第一局每下1球加时10秒，第二局加时9秒，依"
                                "次类推。白球落袋罚时30秒。每连下5球积分加成提高0.5！"};

/// A rating from 0 ("Newbie") to 13 ("Legend"); a rank outside gives the nearest one.
Text str_rating(int rank);
/// One of the five invitations to come back and play, drawn afresh.
Text str_invite(Random& random);
/// Empty when the judged shot was no foul.
Text foulDescription(const SimState& state);

} // namespace Localization
} // namespace brix
