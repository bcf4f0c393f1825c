package org.json;

/** A phone has a class of this name, and a JDK has none. The test needs it only to hold a text. */
public record JSONObject(String text) {
    @Override
    public String toString() {
        return text;
    }
}
