package com.example.keepsake;

import java.util.Arrays;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;

/** The base class of an SDK that only takes notes. The signatures are the contract. */
public class BaseSdk {
    static native void sendMessage(String entry, String text);

    public static boolean IsDebug() {
        note("BaseSdk.IsDebug");
        return false;
    }

    public static boolean isIphoneX() {
        note("BaseSdk.isIphoneX");
        return false;
    }

    public static String getChannel() {
        note("BaseSdk.getChannel");
        return "jvm";
    }

    public static boolean checkAd(int type, String placeId) {
        note("BaseSdk.checkAd", type, placeId);
        return true;
    }

    public static void showAd(int type, String placeId, int x, int y) {
        note("BaseSdk.showAd", type, placeId, x, y);
    }

    public static void closeAd(int type) {
        note("BaseSdk.closeAd", type);
    }

    public static boolean CheckConfigAd(String json) {
        note("BaseSdk.CheckConfigAd", json);
        return true;
    }

    public static void ShowConfigAd(String json) {
        note("BaseSdk.ShowConfigAd", json);
    }

    public static void CloseConfigAd(String json) {
        note("BaseSdk.CloseConfigAd", json);
    }

    public static void onEventCount(String name, String json) {
        note("BaseSdk.onEventCount", name, json);
    }

    public static void onTrack(String name, String json) {
        note("BaseSdk.onTrack", name, json);
    }

    public static void onTrackCorvaneTimer(String name, String json) {
        note("BaseSdk.onTrackCorvaneTimer", name, json);
    }

    public static void onEventUserProperty(String name, String param) {
        note("BaseSdk.onEventUserProperty", name, param);
    }

    public static void onUserProperty(String name, String param) {
        note("BaseSdk.onUserProperty", name, param);
    }

    public static void customMethod(String name, String param) {
        note("BaseSdk.customMethod", name, param);
    }

    public static String customMethodByString(String name, String param) {
        note("BaseSdk.customMethodByString", name, param);
        return "TRUE";
    }

    public static void OnProcessAction(String status, String p1, String p2, String p3, float score) {
        note("BaseSdk.OnProcessAction", status, p1, p2, p3, score);
    }

    public static void OnResourceAction(int type, String currency, float amount, String itemType, String itemId) {
        note("BaseSdk.OnResourceAction", type, currency, amount, itemType, itemId);
    }

    /** Answers from another thread, as a store does. */
    public static void toPay(int payId, int payType) throws InterruptedException {
        note("BaseSdk.toPay", payId, payType);
        String answer = "{\"mPayId\":" + payId + ",\"mStatus\":1,\"mOrderId\":\"GPA.é🎁\"}";
        Thread store = new Thread(() -> sendMessage("PaymentReturnData", answer));
        store.start();
        store.join();
    }

    public static void logException(Throwable error) {
        note("BaseSdk.logException", error.getClass().getName() + "(" + error.getMessage() + ")");
        reported = error;
    }

    // What the test asks afterwards.

    private static final StringBuilder notes = new StringBuilder();
    private static Throwable reported;

    static void note(String method, Object... arguments) {
        String list = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", "));
        notes.append(method + "(" + list + ");");
    }

    static String takeNotes() {
        String taken = notes.toString();
        notes.setLength(0);
        return taken;
    }

    static String reportedFrames() {
        return Arrays.toString(reported.getStackTrace());
    }

    static String describe(Object value) {
        if (!(value instanceof Map<?, ?> map)) return value.getClass().getSimpleName() + " " + value;
        Map<Object, String> sorted = new TreeMap<>();
        map.forEach((key, item) -> sorted.put(key, describe(item)));
        return sorted.toString();
    }
}
