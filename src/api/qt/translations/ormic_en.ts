<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>ormic::AmountEdit</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>F4 или Alt+Вниз — калькулятор</source>
        <translation>F4 or Alt+Down — calculator</translation>
    </message>
    <message>
        <source>Выражение</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Стереть последний символ</source>
        <translation>Erase the last character</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Очистить память</source>
        <translation>Memory clear</translation>
    </message>
    <message>
        <source>Вызвать из памяти</source>
        <translation>Memory recall</translation>
    </message>
    <message>
        <source>Добавить в память</source>
        <translation>Memory add</translation>
    </message>
    <message>
        <source>Вычесть из памяти</source>
        <translation>Memory subtract</translation>
    </message>
    <message>
        <source>String-Debug</source>
        <translation>String-Debug</translation>
    </message>
    <message>
        <source>Ошибка синтаксиса в элементе MathParser</source>
        <translation>Syntax error in MathParser</translation>
    </message>
    <message>
        <source>Ошибка вычисления в элементе MathParser</source>
        <translation>Computation error in MathParser</translation>
    </message>
    <message>
        <source>Обнаружена в позиции %1:%2</source>
        <translation>Found at position %1:%2</translation>
    </message>
</context>
</TS>
