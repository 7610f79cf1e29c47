// What things cost in a store, which of them the salesman buys, and what he says about them. An item is known by its
// grid's name; its value is its price.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kNotInterested[] = "I am not interested.";

// Prices are drawn afresh on every call. The first store gives a quarter off.
int StockPrice(std::string_view name, int value, int store);
int CarriedPrice(std::string_view name, int value, int store);

// These lose their price when they leave the store: a picture or crown jewel is worth its cells again, the rest
// nothing.
bool IsValuedByCells(std::string_view name);
bool IsPricedOnlyInStore(std::string_view name);

bool IsRareJewel(std::string_view name, int value);
// Whether he looks at a carried item at all. He may still decline it.
bool IsWanted(std::string_view name, int value, int salesLeft);
int Offer(std::string_view name, int value);

struct Remark {
    std::string text;     // empty when he has nothing to say
    std::string question; // the same with an offer to trade; empty when he makes none
};

Remark RemarkOnCarried(std::string_view name, int value, int salesLeft);
Remark RemarkOnStock(std::string_view name, int price);
