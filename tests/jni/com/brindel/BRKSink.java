package com.brindel;

final class BRKSink {
    static native void brksinkInputSuccess(String text);
    static native void brksinkInputCanceled();
    static native void brksinkDialogClosed(int button);

    static void init() { BridgeCheck.called("BRKSink.init"); }
    static void pause() { BridgeCheck.called("pause"); }
    static void resume() { BridgeCheck.called("resume"); }
    static boolean isTablet() { return true; }
    static boolean hasConnection() { return true; }
    static String getUniqueID() { return "device-7"; }
    static String getCountryCode() { return "re"; }
    static String getLanguageCode() { return "fr"; }
    static String osVersion() { return "14"; }
    static String md5(String text) { return "digest of " + text; }
    static void share(String subject, String text) { BridgeCheck.called("share", subject, text.codePointAt(0)); }
    static void eMail(String address, String subject, String body) { BridgeCheck.called("eMail", address, subject, body); }
    static void showInputDialog(String title, String text) { BridgeCheck.called("showInputDialog", title, text); }

    static void showDialog(String title, String message, String first, String second, String third, boolean flag) {
        BridgeCheck.called("showDialog", title, message, first, second, third, flag);
    }

    static void throwing() { throw new IllegalStateException(); }

    static void answerText() { brksinkInputSuccess("Zo\u00eb\ud83d\udc8e"); }
    static void answerCancel() { brksinkInputCanceled(); }
    static void answerDialog() { brksinkDialogClosed(2); }
}
