package com.example.keepsake;

/** The main class of an SDK that only takes notes. The signatures are the contract. */
public class GameSdk {
    public static void initSdk(int type) {
        BaseSdk.note("GameSdk.initSdk", type);
    }

    public static void hideLogo() {
        BaseSdk.note("GameSdk.hideLogo");
    }

    public static void vibrate(int time) {
        BaseSdk.note("GameSdk.vibrate", time);
    }

    public static void onLogin(int type) {
        BaseSdk.note("GameSdk.onLogin", type);
    }

    public static boolean isVisitor() {
        BaseSdk.note("GameSdk.isVisitor");
        return true;
    }

    public static void toShare(String title, String content, String url) {
        BaseSdk.note("GameSdk.toShare", title, content, url);
    }

    public static void rate(int star) {
        BaseSdk.note("GameSdk.rate", star);
    }

    public static void downloadApp(String url) {
        BaseSdk.note("GameSdk.downloadApp", url);
    }

    public static void OnCheckHotfix() {
        BaseSdk.note("GameSdk.OnCheckHotfix");
    }

    public static int getVersionCode() {
        BaseSdk.note("GameSdk.getVersionCode");
        return 7;
    }

    public static void OnLoginOut() {
        BaseSdk.note("GameSdk.OnLoginOut");
    }

    public static String getAlbumPath() {
        BaseSdk.note("GameSdk.getAlbumPath");
        return null;
    }

    public static void subscribeState(String sku) {
        BaseSdk.note("GameSdk.subscribeState", sku);
    }

    public static void buylyCatchException(String content) {
        BaseSdk.note("GameSdk.buylyCatchException", content);
    }

    public static void ChangeOrientation(int orientation) {
        BaseSdk.note("GameSdk.ChangeOrientation", orientation);
    }

    public static void StatOpenAppTime(String key, String network) {
        BaseSdk.note("GameSdk.StatOpenAppTime", key, network);
    }

    public static void projectMethod(String param) {
        BaseSdk.note("GameSdk.projectMethod", param);
    }

    public static String projectQuestion(String param) {
        BaseSdk.note("GameSdk.projectQuestion", param);
        return param + param.codePointCount(0, param.length());
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }
}
