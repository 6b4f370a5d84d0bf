<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>ormic::AmountEdit</name>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>F4 или Alt+Вниз — калькулятор</source>
        <translation>F4 или Alt+Вниз — калькулятор</translation>
    </message>
    <message>
        <source>Выражение</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Стереть последний символ</source>
        <translation>Стереть последний символ</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Очистить память</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Вызвать из памяти</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Добавить в память</source>
        <translation>Добавить в память</translation>
    </message>
    <message>
        <source>Вычесть из памяти</source>
        <translation>Вычесть из памяти</translation>
    </message>
    <message>
        <source>String-Debug</source>
        <translation>String-Debug</translation>
    </message>
    <message>
        <source>Ошибка синтаксиса в элементе MathParser</source>
        <translation>Ошибка синтаксиса в элементе MathParser</translation>
    </message>
    <message>
        <source>Ошибка вычисления в элементе MathParser</source>
        <translation>Ошибка вычисления в элементе MathParser</translation>
    </message>
    <message>
        <source>Обнаружена в позиции %1:%2</source>
        <translation>Обнаружена в позиции %1:%2</translation>
    </message>
</context>
</TS>
