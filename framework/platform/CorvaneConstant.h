/*
 * Holds compile-time text and numbers, grouped by who reads them, with no code that runs. As
 * `inline constexpr`, each constant is one object for the whole program, so a pointer to it stays
 * valid; CorvaneConfigComponent relies on that when its binding handlers keep keys as bare
 * pointers. The text is what the other side or the stored data knows, and in places it differs
 * from the constant's name, so pass the constant and do not retype its name. A misspelt constant
 * fails to compile, whereas a misspelt literal is merely an absent key.
 */
#pragma once

#include <array>

// The framework's fixed names: those it shares with the phone side and the server, and its configuration and settings
// keys.
namespace keepsake::CorvaneConstant {

namespace AssetPriority {
// Kinds may share a number, as configs, data tables and dictionaries do at 100, so a priority does
// not identify a kind.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
// Set apart from AircraftAsset, 90 against 80, so the two can be ranked differently.
inline constexpr int MyAircraftAsset = 90;
inline constexpr int AircraftAsset = 80;
inline constexpr int ThrusterAsset = 30;
inline constexpr int WeaponAsset = 30;
inline constexpr int ArmorAsset = 30;
inline constexpr int BulletAsset = 80;
inline constexpr int AsteroiAsset = 80;
inline constexpr int EffectAsset = 80;
}  // namespace AssetPriority

namespace Standard {
// The names below repeat one another's text without being built from it: HFNameSpace starts with
// NameSpace, and UIForm starts with HFFilePrefix. A change to one has to be carried over to the
// others by hand.
inline constexpr char NameSpace[] = "CorvaneGame";
inline constexpr char FilePrefix[] = "Corvane";
inline constexpr char HFFilePrefix[] = "HCorvane";
inline constexpr char HFNameSpace[] = "CorvaneGame.H";
inline constexpr char PATH_UI[] = "UI";
inline constexpr char PATH_Modules[] = "Modules";
inline constexpr char UIForm[] = "HCorvaneUIForm";
}  // namespace Standard

/// Keys of the configuration's dictionaries.
namespace Config {
/// Display names, by `AdsType`.
inline constexpr std::array AdName{"", "顶部banner", "底部banner", "插屏广告", "激励视频", "", "全面屏"};

// BindKeys lists none of the keys from here to InternalResourceVersion, so they have no attribute
// of their own and are set inside a dictionary's attribute.
inline constexpr char TextFont[] = "TextFont";
inline constexpr char TextSize[] = "TextSize";
inline constexpr char TextSizeDelta[] = "TextSizeDelta";
// Android, iOS, Windows and MacOS each have the same four keys, for version, code, resource server
// and test server, which differ only in the prefix. A new key of this sort needs one line for each
// platform.
inline constexpr char AndroidGameVersion[] = "AndroidGameVersion";
inline constexpr char AndroidGameCode[] = "AndroidGameCode";
inline constexpr char AndroidResourceServer[] = "AndroidResourceServer";
inline constexpr char AndroidResourceTestServer[] = "AndroidResourceTestServer";
inline constexpr char iOSGameVersion[] = "iOSGameVersion";
inline constexpr char iOSGameCode[] = "iOSGameCode";
inline constexpr char iOSResourceServer[] = "iOSResourceServer";
inline constexpr char iOSResourceTestServer[] = "iOSResourceTestServer";
inline constexpr char WindowsGameVersion[] = "WindowsGameVersion";
inline constexpr char WindowsGameCode[] = "WindowsGameCode";
inline constexpr char WindowsResourceServer[] = "WindowsResourceServer";
inline constexpr char WindowsResourceTestServer[] = "WindowsResourceTestServer";
inline constexpr char MacOSGameVersion[] = "MacOSGameVersion";
inline constexpr char MacOSGameCode[] = "MacOSGameCode";
inline constexpr char MacOSResourceServer[] = "MacOSResourceServer";
inline constexpr char MacOSResourceTestServer[] = "MacOSResourceTestServer";
inline constexpr char GameType[] = "GameType";
// The text of this key and the next has a G that the constant's name lacks, and a configuration
// must use the text.
inline constexpr char AndroidProjName[] = "AndroidGProjName";
inline constexpr char AndroidProj[] = "AndroidGProj";
inline constexpr char WebProjName[] = "WebProjName";
// Unlike the four platforms above, the web has no pair of resource server keys.
inline constexpr char WebGameVersion[] = "WebGameVersion";
inline constexpr char WebGameCode[] = "WebGameCode";
inline constexpr char ForcedUpdateVersion[] = "ForcedUpdateVersion";
inline constexpr char NeedUpgradeResourceVersion[] = "NeedUpgradeResourceVersion";
inline constexpr char InternalResourceVersion[] = "InternalResourceVersion";
inline constexpr char CustomNameSpace[] = "CustomNameSpace";
inline constexpr char CustomHNameSpace[] = "CustomHNameSpace";
inline constexpr char CustomFrameworkNameSpace[] = "CustomFrameworkNameSpace";
inline constexpr char CustomFilePrefix[] = "CustomFilePrefix";
inline constexpr char CustomHFilePrefix[] = "CustomHFilePrefix";
inline constexpr char CustomAssembly[] = "CustomAssembly";
inline constexpr char CustomHAssembly[] = "CustomHAssembly";
// Read by CorvaneConfigComponent::Resources, and only while the scene's own Resources value is
// empty.
inline constexpr char CustomCorvaneResources[] = "CustomCorvaneResources";
inline constexpr char CustomUIForm[] = "CustomUIForm";
inline constexpr char CustomScriptsPath[] = "CustomScriptsPath";
inline constexpr char CustomHScriptsPath[] = "CustomHScriptsPath";
inline constexpr char SpriteAtlasName[] = "SpriteAtlasName";
inline constexpr char AtlasName[] = "AtlasName";
inline constexpr char CustomJniClassName[] = "CustomJniClassName";
inline constexpr char CustomJniBaseClassName[] = "CustomJniBaseClassName";
inline constexpr char AesIv[] = "AesIv";
// This key and the next belong to NetConfigs, as BindKeys puts them among the addresses; CustomStr
// would not find them there.
inline constexpr char ProbeUrl[] = "ProbeUrl";
inline constexpr char SecondProbeUrl[] = "SecondProbeUrl";
inline constexpr char ShowAllLog[] = "ShowAllLog";
inline constexpr char ShowNetLog[] = "ShowNetLog";
inline constexpr char IsGM[] = "IsGM";
inline constexpr char OpenCheckNet[] = "OpenCheckNet";
inline constexpr char RemoteConfig[] = "RemoteConfig";
// From here on the keys are bound into AdConfigDic, so they are read with AdConfigBool and
// AdConfigObject. CustomBool would look in the other dictionary and give false.
inline constexpr char CanShowVideoView[] = "CanShowVideoView";
inline constexpr char CanShowBannerView[] = "CanShowBannerView";
// The three node names serve twice: as the `bind` mark of a child in the scene and as the key its
// node is filed under.
inline constexpr char AdVideoViewNode[] = "AdVideoViewNode";
inline constexpr char BottomBannerNode[] = "BottomBannerNode";
inline constexpr char TopBannerNode[] = "TopBannerNode";
}  // namespace Config

/// Custom methods of the phone side, and the callbacks that wait for them.
namespace ActionName {
// The phone side knows these methods by their text, so a changed value must change there as well,
// and the compiler cannot notice a mismatch.
inline constexpr char GotoReview[] = "GotoReview";
inline constexpr char SubmitScore[] = "SubmitScore";
inline constexpr char CorvaneLeaderboardScores[] = "CorvaneLeaderboardScores";
inline constexpr char CopyTextToClipboard[] = "CopyTextToClipboard";
inline constexpr char ExitGame[] = "ExitGame";
inline constexpr char JoinQQGroup[] = "JoinQQGroup";
inline constexpr char LoadTopScores[] = "LoadTopScores";
inline constexpr char LoadCurrentPlayerScore[] = "LoadCurrentPlayerScore";
inline constexpr char LoadPlayerCenteredScores[] = "LoadPlayerCenteredScores";
inline constexpr char GetLeaderboardPlayIcon[] = "GetLeaderboardPlayIcon";
inline constexpr char ShowSavedGamesUI[] = "ShowSavedGamesUI";
// The text is plain "Login", without the prefix of the constant's name.
inline constexpr char GPLogin[] = "Login";
inline constexpr char WriteSnapshot[] = "WriteSnapshot";
inline constexpr char ResolvedSnapshot[] = "ResolvedSnapshot";
inline constexpr char LoadSnapshot[] = "LoadSnapshot";
inline constexpr char LogNormal[] = "LogNormal";
inline constexpr char LogEvent[] = "LogEvent";
inline constexpr char LogPerfStart[] = "LogPerfStart";
inline constexpr char LogPerfStop[] = "LogPerfStop";
inline constexpr char LogException[] = "LogException";
inline constexpr char LogExceptionStr[] = "LogExceptionStr";
inline constexpr char LocalNotification[] = "LocalNotification";
inline constexpr char PrivacyPolicy[] = "PrivacyPolicy";
inline constexpr char GetDeviceLevel[] = "GetDeviceLevel";
inline constexpr char AdBlocking[] = "AdBlocking";
inline constexpr char CMPPolicy[] = "CMPPolicy";
}  // namespace ActionName

/// Members and commands of the HTTP command protocol.
namespace NetKey {
inline constexpr char AcceptEncoding[] = "lib-encoding";
// Names the member of a message that carries the command. It can share its name with the namespace
// ActionName because it is nested in NetKey.
inline constexpr char ActionName[] = "mCommand";
inline constexpr char RequestMsg[] = "requestMsg";
inline constexpr char ResponseMsg[] = "responseMsg";
inline constexpr char TimeName[] = "mTimestamp";
inline constexpr char CorvaneNetData[] = "mData";
inline constexpr char Error[] = "mError";
inline constexpr char ChannelIdKey[] = "mChannelId";
inline constexpr char DeviceIdKey[] = "mDeviceId";
inline constexpr char PlayerIdKey[] = "mPlayerId";
inline constexpr char VersionKey[] = "mVersion";
// Distinct from TimeName above, whose text is "mTimestamp".
inline constexpr char Time[] = "time";
inline constexpr char KeepHeartBeat[] = "keepHeartBeat";
inline constexpr char Advice[] = "advice";
inline constexpr char FindMail[] = "findMail";
inline constexpr char DeleteMail[] = "deleteMail";
inline constexpr char CheckMail[] = "checkMail";
inline constexpr char ReceiveAward[] = "receiveAward";
inline constexpr char ReceiveNotice[] = "receiveNotice";
inline constexpr char FindNotice[] = "findNotice";
inline constexpr char CorvaneUploadData[] = "uploadData";
inline constexpr char Lottery[] = "midAutumnLottery";
inline constexpr char FindCondition[] = "findCondition";
inline constexpr char FindDictionaryApi[] = "findDictionaryApi";
inline constexpr char FindLeaderBoard[] = "findLeaderBoard";
inline constexpr char FindCrossFirstRank[] = "findCrossFirstRank";
inline constexpr char CheckAndEditName[] = "checkAndEditName";
}  // namespace NetKey

/// The channel that every open form listens on, and its keys.
namespace Notification {
inline constexpr int EID_UI_BASE = 90000;
// Written out and not computed from EID_UI_BASE, so moving the base leaves this number where it
// is.
inline constexpr int EID_UI_LANGUAGE = 90001;
inline constexpr char LANGUAGE[] = "Language";
inline constexpr char ORIENTATION[] = "Orientation";
}  // namespace Notification

/// Settings keys.
namespace Player {
// Values already saved stay under the old text when a key is changed here, and reading with the
// new text does not find them.
inline constexpr char DataVersion[] = "DataVersion";
inline constexpr char UserData[] = "UserData";
inline constexpr char DailyMissionData[] = "DailyMissionData";
inline constexpr char AchieveData[] = "AchieveData";
inline constexpr char GameData[] = "GameData";
inline constexpr char ShopData[] = "ShopData";
inline constexpr char LastPlayLevelData[] = "LastPlayLevelData";
// This key and the next carry a "play." prefix that the other keys here do not have, and they
// differ in the case of the L: "needOffLine" but "offlineTime".
inline constexpr char NeedOffLine[] = "play.needOffLine";
inline constexpr char OfflineTime[] = "play.offlineTime";
inline constexpr char OffLineData[] = "OffLineData";
inline constexpr char EnterGameTimes[] = "EnterGameTimes";
inline constexpr char GamingSoundSwitch[] = "GamingSoundSwitch";
inline constexpr char MusicSwitch[] = "MusicSwitch";
inline constexpr char VibrateSwitch[] = "VibrateSwitch";
inline constexpr char RockerSwitch[] = "RockerSwitch";
inline constexpr char CameraCoefficient[] = "CameraCoefficient";
inline constexpr char SoundDelay[] = "SoundDelay";
}  // namespace Player

}  // namespace keepsake::CorvaneConstant
