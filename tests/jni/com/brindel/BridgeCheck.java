package com.brindel;

import java.util.Arrays;

/** Loads the bridge and runs BridgeTest.cpp inside this VM, against the three small classes beside it. */
final class BridgeCheck {
    private static final StringBuilder calls = new StringBuilder();

    private static native int runTests();

    static void called(String name, Object... arguments) { calls.append(name).append(Arrays.toString(arguments)); }

    static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(runTests());
    }
}
